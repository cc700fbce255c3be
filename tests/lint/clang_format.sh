#!/usr/bin/env bash
# Holds every C++ file of the source tree to the root .clang-format.
# Usage: clang_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    # A release tarball has no repository; its tree is the committed one.
    mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no C++ files found" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
