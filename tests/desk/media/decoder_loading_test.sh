#!/usr/bin/env bash
# The decoding library (FFmpeg) is loaded only with the movie module, and that only when a
# movie in a codec the desk does not decode itself is opened: no program or test links it, and
# deskdrive running a program never loads it, without its movie or with the sample movie
# (Microsoft Video 1) playing beside it.
#   decoder_loading_test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
decoding='libav(codec|format|util)|libswscale'

# The programs, and every test binary ctest runs. (The sample movie is made with FFmpeg's
# encoder at build time, by wavelore-mkmedia, which is neither.)
tests="$(ctest --test-dir "$build" --show-only=json-v1 | grep -A2 '"command" :' |
    grep -o "\"$build/[^\"]*\"" | tr -d '"' | sort -u)"
[[ -n "$tests" ]] || fail "ctest lists no test binaries in $build"
for file in "$build"/bin/{wavelore32,wavelore32-plain,wavelore,wavelore-query,deskdrive} $tests; do
    [[ -f "$file" ]] || continue
    if ldd "$file" | grep -Eq "$decoding"; then
        fail "$file links the decoding library: $(ldd "$file" | grep -E "$decoding" | head -1)"
    fi
done

scratch="$(mktemp -d "${TMPDIR:-/tmp}/wavelore-decoder-loading.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
script=$'wait 3500\nkey s\nwait 500\nquit\n'

# A deskdrive that has the module where it looks for it, and no movie anywhere.
mkdir -p "$scratch/alone/bin" "$scratch/alone/lib/wavelore"
cp "$build/bin/deskdrive" "$scratch/alone/bin/"
cp "$build/lib/wavelore/libwavelore-movie.so" "$scratch/alone/lib/wavelore/"
(cd "$scratch/alone" && LD_DEBUG=files bin/deskdrive wavelore32 - <<<"$script" \
    > /dev/null 2> "$scratch/alone.log") || fail "deskdrive without a movie failed"
if grep -Eq "$decoding|libwavelore-movie" "$scratch/alone.log"; then
    fail "without a movie the decoder was loaded: $(grep -E "$decoding|libwavelore-movie" \
        "$scratch/alone.log" | head -1)"
fi

# The build's own deskdrive, in a folder holding the sample movie: the movie plays (its window
# is there), and neither the module nor the decoding library is loaded.
mkdir "$scratch/movie"
cp "$build/bin/wavelore.avi" "$scratch/movie/"
movie_script=$'wait 100\ndump '"$scratch"$'/movie.json\nquit\n'
(cd "$scratch/movie" && LD_DEBUG=files "$build/bin/deskdrive" wavelore32 - <<<"$movie_script" \
    > /dev/null 2> "$scratch/movie.log") || fail "deskdrive with a movie failed"
grep -q '"MCIWndClass"' "$scratch/movie.json" || fail "the sample movie did not play"
if grep -Eq "$decoding|libwavelore-movie" "$scratch/movie.log"; then
    fail "the sample movie loaded the decoder: $(grep -E "$decoding|libwavelore-movie" \
        "$scratch/movie.log" | head -1)"
fi
echo "decoder loading test: passed"
