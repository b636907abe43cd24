#!/usr/bin/env bash
# The layer check over a small tree of units in one folder: sources that include their own
# headers, and units that share a header, pass; a loop of two units through their
# sources and one of three through a header are each named, unit by unit and include by include.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check() { cmake -DSOURCE_DIR="$scratch" -P "$source_dir/cmake/check_layers.cmake" 2>&1; }
fail() { echo "planted loop: $*" >&2; exit 1; }

mkdir -p "$scratch/desk/media"
cd "$scratch/desk/media"
printf '#include "desk/media/frame.h"\n' > movie.h
printf '#include "desk/media/movie.h"\n#include "desk/media/reader.h"\n' > movie.cpp
printf '#include "desk/media/frame.h"\n' > reader.h
printf '#include "desk/media/reader.h"\n#include "desk/media/codec.h"\n' > reader.cpp
printf '#include "desk/media/frame.h"\n' > codec.h
printf '#include "desk/media/codec.h"\n' > codec.cpp
printf '#include <cstdint>\n' > frame.h
printf '#include "desk/media/frame.h"\n' > frame.cpp
out=$(check) || fail "a tree without a loop fails: $out"

printf '#include "desk/media/movie.h"\n' >> codec.cpp
if out=$(check); then
    fail "the planted loop of three passes: $out"
fi
loop="desk/media/codec -> desk/media/movie -> desk/media/reader -> desk/media/codec"
for expected in "a loop between units: $loop" \
                "desk/media/movie.cpp includes desk/media/reader.h" \
                "desk/media/reader.cpp includes desk/media/codec.h" \
                "desk/media/codec.cpp includes desk/media/movie.h" \
                "1 loops join units"; do
    grep -qF "$expected" <<< "$out" || fail "no \"$expected\" in: $out"
done

printf '#include "desk/media/codec.h"\n' > frame.cpp
printf '#include "desk/media/frame.h"\n#include "desk/media/frame.h"\n' > codec.cpp
if out=$(check); then
    fail "the planted loop of two passes: $out"
fi
for expected in "a loop between units: desk/media/codec -> desk/media/frame -> desk/media/codec" \
                "1 loops join units"; do
    grep -qF "$expected" <<< "$out" || fail "no \"$expected\" in: $out"
done
if grep -qF "includes break the layers" <<< "$out"; then
    fail "a loop in one folder counted as a breach of the layers: $out"
fi
