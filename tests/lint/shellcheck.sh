#!/usr/bin/env bash
# Holds every shell script of the project to shellcheck: the files named *.sh, sourced ones
# included, and those that start with a shell's #! line.
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
cd "$source_dir"
scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(find .ci scripts tests debian/tests -type f -print0 | sort -z)
[ "${#scripts[@]}" -gt 0 ] || { echo "FAIL: no shell scripts found in $source_dir" >&2; exit 1; }
shellcheck "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
