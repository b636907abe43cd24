#!/usr/bin/env bash
# The layer check over a small tree of planted includes: one up, one beside, one out of its
# folder with ../, each named; the same tree without them passes.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check() { cmake -DSOURCE_DIR="$scratch" -P "$source_dir/cmake/check_layers.cmake" 2>&1; }
fail() { echo "planted includes: $*" >&2; exit 1; }

mkdir -p "$scratch/core" "$scratch/desk/raster" "$scratch/desk/winapi" "$scratch/desk/pmapi"
printf '#include <vector>\n#include "core/calendar.h"\n' > "$scratch/core/calendar.cpp"
printf '#include "desk/raster/geometry.h"\n#include "core/calendar.h"\n' > "$scratch/desk/window.cpp"
printf '#include "desk/window.h"\n' > "$scratch/desk/winapi/gdi.cpp"
check > /dev/null || fail "a tree that keeps to the layers fails: $(check)"

printf '#include "desk/window_manager.h"\n' >> "$scratch/core/calendar.cpp"
printf '#include "desk/pmapi/os2.h"\n' >> "$scratch/desk/winapi/gdi.cpp"
printf '#include "../desk/raster/geometry.h"\n' > "$scratch/desk/raster/region.cpp"
if out=$(check); then
    fail "the planted includes pass: $out"
fi
for expected in "core/calendar.cpp: desk/window_manager.h is above its layer" \
                "desk/winapi/gdi.cpp: desk/pmapi/os2.h is beside its layer" \
                "desk/raster/region.cpp: ../desk/raster/geometry.h climbs out of its folder" \
                "3 includes break the layers"; do
    grep -qF "$expected" <<< "$out" || fail "no \"$expected\" in: $out"
done
