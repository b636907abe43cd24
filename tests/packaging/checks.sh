# The checks of an installed Wavelore, shared by the install and package tests.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The sizes of the icons drawn as pictures; each icon is also there as scalable SVG.
iconSizes="16 24 32 48 64 128 256"

# The files every install has, under PREFIX.
checkLayout() {
    local prefix="$1"
    local program file size
    for program in wavelore32 wavelore32-plain wavelore wavelore-query deskdrive; do
        [[ -x "$prefix/bin/$program" ]] || fail "no program $prefix/bin/$program"
    done
    for file in wavelore.avi ding.wav chimes.wav chord.wav wavelore.hlp; do
        [[ -s "$prefix/share/wavelore/$file" ]] || fail "no data file $prefix/share/wavelore/$file"
    done
    [[ -s "$prefix/lib/wavelore/libwavelore-movie.so" ]] ||
        fail "no movie module $prefix/lib/wavelore/libwavelore-movie.so"
    for size in $iconSizes; do
        checkIcon "$prefix/share/icons/hicolor/${size}x${size}/apps/wavelore32.png" "$size"
        checkIcon "$prefix/share/icons/hicolor/${size}x${size}/apps/wavelore.png" "$size"
    done
    for program in wavelore32 wavelore; do
        file="$prefix/share/icons/hicolor/scalable/apps/$program.svg"
        grep -q '^<svg ' "$file" 2>/dev/null || fail "no scalable icon $file"
    done
    for page in wavelore32 wavelore32-plain wavelore wavelore-query deskdrive; do
        file="$prefix/share/man/man1/$page.1.gz"
        [[ -f "$file" ]] || fail "no manual page $file"
        local warnings
        # A page that is only a link to another names one that is there.
        local link
        link="$(zcat "$file" | sed -n 's/^\.so //p')"
        if [[ -n "$link" ]]; then
            [[ -f "$prefix/share/man/$link.gz" ]] || fail "$file is a link to $link, not there"
            continue
        fi
        warnings="$(zcat "$file" | groff -man -ww -z 2>&1)" || fail "groff cannot read $file"
        [[ -z "$warnings" ]] || fail "$file: $warnings"
    done
}

# A PNG file of SIZE x SIZE pixels with an alpha channel (colour type 6).
checkIcon() {
    local file="$1" size="$2"
    [[ -f "$file" ]] || fail "no icon $file"
    local header
    header="$(od -An -tx1 -N26 "$file" | tr -d ' \n')"
    [[ "${header:0:16}" == 89504e470d0a1a0a ]] || fail "$file is no PNG file"
    local hex
    hex="$(printf '%08x%08x0806' "$size" "$size")"
    [[ "${header:32:20}" == "$hex" ]] || fail "$file is not ${size}x${size} RGBA (${header:32:20})"
}

# Each program's menu entry is installed and valid, and names a program and an icon that are
# there.
checkDesktopEntries() {
    local prefix="$1"
    local program entry icon
    for program in wavelore32 wavelore32-plain wavelore; do
        entry="$prefix/share/applications/$program.desktop"
        [[ -f "$entry" ]] || fail "no menu entry $entry"
        desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
        grep -qx "Exec=$program" "$entry" || fail "$entry does not start $program"
        icon="$(sed -n 's/^Icon=//p' "$entry")"
        [[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ]] ||
            fail "$entry names icon $icon, which is not installed"
    done
}

# What a software centre reads is valid AppStream metadata, and names the menu entries there.
checkMetainfo() {
    local prefix="$1"
    local file="$prefix/share/metainfo/org.example.wavelore.metainfo.xml"
    [[ -f "$file" ]] || fail "no AppStream metadata $file"
    local said
    said="$(appstreamcli validate --no-net --pedantic "$file" 2>&1)" ||
        fail "appstreamcli validate: $said"
    local program
    for program in wavelore32 wavelore32-plain wavelore; do
        grep -qF "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$file" ||
            fail "$file does not launch $program"
        [[ -f "$prefix/share/applications/$program.desktop" ]] ||
            fail "$file names $program.desktop, which is not installed"
    done
}

# The installed wavelore32, headless, from a folder of its own: the intro movie plays, the
# person dialog's sound and its help topic come from PREFIX/share/wavelore.
runFromElsewhere() {
    local prefix="$1" folder="$2"
    mkdir -p "$folder"
    (
        cd "$folder"
        "$prefix/bin/deskdrive" wavelore32 - <<'SCRIPT'
wait 100
dump intro.json
type s
wait 100
key ctrl+p
wait 100
key F1
wait 100
dump help.json
SCRIPT
    ) || fail "deskdrive failed"
    grep -q '"class": "MCIWndClass"' "$folder/intro.json" ||
        fail "the installed program found no movie: $(cat "$folder/intro.json")"
    grep -qF "{\"file\": \"$prefix/share/wavelore/ding.wav\", \"heard\": \"file\"}" \
        "$folder/help.json" || fail "the installed program found no sound: $(cat "$folder/help.json")"
    grep -q '"class": "DeskHelpTitle", "text": "Add / Remove Person"' "$folder/help.json" ||
        fail "the installed program found no help topic: $(cat "$folder/help.json")"
    [[ -z "$(ls -A "$folder" | grep -v -x -e intro.json -e help.json)" ]] ||
        fail "the program left files in the working directory: $(ls -A "$folder")"
}
