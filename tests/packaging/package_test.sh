#!/usr/bin/env bash
# Makes the Debian package of the build with the project's own debian/ (dpkg-buildpackage,
# debhelper), checks its contents, its dependencies, its control files and what lintian says,
# unpacks it into a scratch root with dpkg -x and runs the unpacked wavelore32 headless from
# another folder, which must find its movie, a sound and a help topic in the package's files.
# The build is packaged as it stands (debian/rules with WAVELORE_BUILD): nothing is built again.
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source="$1"
build="$(cd "$2" && pwd)"
. "$(dirname "$0")/checks.sh"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/wavelore-package-test.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# dpkg-buildpackage leaves the package beside the tree it builds: a tree of the debian folder
# alone, in the scratch folder.
mkdir "$scratch/wavelore"
cp -r "$source/debian" "$scratch/wavelore/debian"
(
    cd "$scratch/wavelore"
    WAVELORE_BUILD="$build" DEB_BUILD_OPTIONS="noautodbgsym" \
        dpkg-buildpackage -b -us -uc > "$scratch/build.log" 2>&1
) || fail "dpkg-buildpackage failed: $(tail -30 "$scratch/build.log")"
shopt -s nullglob
debs=("$scratch"/wavelore_*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "expected one package, found: ${debs[*]:-none}"
deb="${debs[0]}"

# Its files: exactly the install, under /usr, with the copyright and the changelog.
expected=(
    ./usr/bin/deskdrive ./usr/bin/wavelore-query
    ./usr/bin/wavelore32 ./usr/bin/wavelore32-plain ./usr/bin/wavelore
    ./usr/lib/wavelore/libwavelore-movie.so
    ./usr/share/applications/wavelore32.desktop ./usr/share/applications/wavelore32-plain.desktop
    ./usr/share/applications/wavelore.desktop
    ./usr/share/metainfo/org.example.wavelore.metainfo.xml
    ./usr/share/doc/wavelore/copyright ./usr/share/doc/wavelore/changelog.gz
    ./usr/share/lintian/overrides/wavelore
    ./usr/share/wavelore/chimes.wav ./usr/share/wavelore/chord.wav ./usr/share/wavelore/ding.wav
    ./usr/share/wavelore/wavelore.avi ./usr/share/wavelore/wavelore.hlp
)
for page in wavelore32 wavelore32-plain wavelore wavelore-query deskdrive; do
    expected+=("./usr/share/man/man1/$page.1.gz")
done
for name in wavelore32 wavelore; do
    for size in $iconSizes; do
        expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$name.png")
    done
    expected+=("./usr/share/icons/hicolor/scalable/apps/$name.svg")
done
listed="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
[[ "$listed" == "$wanted" ]] ||
    fail "the package's files differ from the install's: $(diff <(echo "$wanted") <(echo "$listed"))"

# No maintainer scripts: the package has nothing to do when it is installed or removed.
dpkg-deb -e "$deb" "$scratch/control"
[[ "$(ls "$scratch/control" | sort | tr '\n' ' ')" == "control md5sums " ]] ||
    fail "unexpected control files: $(ls "$scratch/control")"

# Its dependencies, worked out from the shared libraries the programs load.
depends="$(dpkg-deb -f "$deb" Depends)"
names="$(sed 's/ *([^)]*)//g; s/, */\n/g' <<< "$depends")"
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16; do
    grep -qxF "$library" <<< "$names" || fail "Depends lacks $library: $depends"
done
# The decoding library, which only the movie module loads.
for library in libavcodec59 libavformat59 libswscale6; do
    grep -qxF "$library" <<< "$names" || fail "Depends lacks $library: $depends"
done
! grep -qE "libgtest|libbenchmark|-dev" <<< "$depends" || fail "Depends names build tools: $depends"
[[ "$(dpkg-deb -f "$deb" Package Version Architecture)" == $'Package: wavelore\nVersion: 2.0\nArchitecture: amd64' ]] ||
    fail "unexpected control fields: $(dpkg-deb -f "$deb" Package Version Architecture)"
# The description as a terminal shows it, within 80 columns.
long="$(dpkg-deb -f "$deb" Description | awk 'length > 80')"
[[ -z "$long" ]] || fail "description lines over 80 columns: $long"

# lintian, but for what the sanitizers' build lacks of the package build's flags and strip.
lintian --fail-on error,warning \
    --suppress-tags hardening-no-fortify-functions,hardening-no-bindnow,hardening-no-pie,hardening-no-relro \
    "$deb" > "$scratch/lintian.log" 2>&1 || fail "lintian: $(cat "$scratch/lintian.log")"

dpkg -x "$deb" "$scratch/root"
checkLayout "$scratch/root/usr"
checkDesktopEntries "$scratch/root/usr"
checkMetainfo "$scratch/root/usr"
runFromElsewhere "$scratch/root/usr" "$scratch/elsewhere"
echo "package test: passed"
