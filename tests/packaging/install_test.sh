#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks what went where, and runs the installed
# wavelore32 headless (through the installed deskdrive) from a folder that holds none of its
# files: it must find its movie, a sound and a help topic in the prefix's share/wavelore, and
# the movie module in its lib/wavelore; without the module it still plays its movie, which is
# in the codec the program decodes itself.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
. "$(dirname "$0")/checks.sh"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/wavelore-install-test.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

prefix="$scratch/usr"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log"
checkLayout "$prefix"
checkDesktopEntries "$prefix"
checkMetainfo "$prefix"
runFromElsewhere "$prefix" "$scratch/elsewhere"

# Without its movie module the installed program still plays its own movie.
rm "$prefix/lib/wavelore/libwavelore-movie.so"
mkdir "$scratch/no-module"
(cd "$scratch/no-module" && "$prefix/bin/deskdrive" wavelore32 - <<<$'wait 100\ndump intro.json') ||
    fail "deskdrive failed without the movie module"
grep -q '"class": "MCIWndClass"' "$scratch/no-module/intro.json" ||
    fail "without its module the movie did not play"
grep -q '"class": "Zidezevida"' "$scratch/no-module/intro.json" ||
    fail "without its module the program did not run: $(cat "$scratch/no-module/intro.json")"

# DESTDIR puts the whole prefix below it.
DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr/local > "$scratch/stage.log"
[[ -x "$scratch/stage/usr/local/bin/wavelore32" ]] || fail "DESTDIR was not honoured"
[[ -f "$scratch/stage/usr/local/share/wavelore/wavelore.hlp" ]] || fail "DESTDIR was not honoured"
echo "install test: passed"
