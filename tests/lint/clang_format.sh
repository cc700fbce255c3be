#!/usr/bin/env bash
# Holds every C++ source and header of the project to the root .clang-format.
# Usage: clang_format.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
cd "$source_dir"
mapfile -d '' files < <(find app bench caption figure platform puzzle tests -type f \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no C++ files found in $source_dir" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
