#!/usr/bin/env bash
# Under a window manager, the main window is mapped at the size that leaves its designed outer
# rectangle, frame included, and is not resized once it shows.
# Usage: first_map.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 1280x1024 "$out"

# Debian's own Python, where python3-xlib installs.
/usr/bin/python3 "$(dirname "$0")/first_map.py" "$program" >"$out/first_map.log" 2>&1 ||
    fail "$(tr '\n' ' ' <"$out/first_map.log")"
read -r _ _ size <"$out/first_map.log"
echo "mapped at $size"
