#!/usr/bin/env bash
# Holds the C++ files listed in clang-format-files.txt to the root .clang-format.
# Usage: clang_format.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
list=$(cd "$(dirname "$0")" && pwd)/clang-format-files.txt
cd "$source_dir"
mapfile -t files < <(grep -v -e '^\s*#' -e '^\s*$' "$list")
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no files listed" >&2; exit 1; }
for file in "${files[@]}"; do
    [ -f "$file" ] || { echo "FAIL: $file is listed but not there" >&2; exit 1; }
done
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files formatted"
