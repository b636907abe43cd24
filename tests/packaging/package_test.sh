#!/usr/bin/env bash
# Makes the Debian package of the build, checks its contents and its dependencies, unpacks it
# into a scratch root with dpkg -x and runs the unpacked wavelore32 headless from another
# folder, which must find its movie, a sound and a help topic in the package's files.
#   package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
. "$(dirname "$0")/checks.sh"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/wavelore-package-test.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# gzip rather than xz: the same package, made faster.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" \
    -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip > "$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
shopt -s nullglob
debs=("$scratch"/out/wavelore_*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "expected one package, found: ${debs[*]:-none}"
deb="${debs[0]}"

# Its files: exactly the install, under /usr.
expected=(
    ./usr/bin/deskdrive ./usr/bin/wavelore-query
    ./usr/bin/wavelore32 ./usr/bin/wavelore32-plain ./usr/bin/wavelore
    ./usr/lib/wavelore/libwavelore-movie.so
    ./usr/share/applications/wavelore32.desktop ./usr/share/applications/wavelore32-plain.desktop
    ./usr/share/applications/wavelore.desktop
    ./usr/share/man/man1/deskdrive.1.gz ./usr/share/man/man1/wavelore-query.1.gz
    ./usr/share/wavelore/chimes.wav ./usr/share/wavelore/chord.wav ./usr/share/wavelore/ding.wav
    ./usr/share/wavelore/wavelore.avi ./usr/share/wavelore/wavelore.hlp
)
for size in 32 48 64 128; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/wavelore32.png"
               "./usr/share/icons/hicolor/${size}x${size}/apps/wavelore.png")
done
listed="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
[[ "$listed" == "$wanted" ]] ||
    fail "the package's files differ from the install's: $(diff <(echo "$wanted") <(echo "$listed"))"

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

dpkg -x "$deb" "$scratch/root"
checkLayout "$scratch/root/usr"
checkDesktopEntries "$scratch/root/usr"
runFromElsewhere "$scratch/root/usr" "$scratch/elsewhere"
echo "package test: passed"
