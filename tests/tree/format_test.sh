#!/usr/bin/env bash
# Every C++ source of the tree is as clang-format writes it with the project's .clang-format.
set -euo pipefail
cd "$1"
mapfile -t sources < <(find core desk win32 pm tools tests bench fuzz packaging \
                            -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${sources[@]}"
