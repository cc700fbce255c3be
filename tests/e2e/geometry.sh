#!/usr/bin/env bash
# Qt's -geometry on a real X server with a window manager, as the manual page says: W x H sizes
# the client area, no smaller than the window's minimum, and +X+Y or -X-Y places the frame's
# corner from the screen's left and top or right and bottom edges.
# Usage: geometry.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 1024x768 "$out"

# -geometry | client size wanted ("min": the window's minimum; "" as designed) | frame corner
# wanted (left top, or "-R -B" for the right and bottom edges' distances from the screen's)
cases=(
    "700x500+10+20|700 500|10 20"
    "300x200+10+10|min|10 10"
    "700x500-10-20|700 500|-10 -20"
    "+30+40||30 40"
    "=800x600+0+0|800 600|0 0"
)
failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r geometry size corner <<<"$row"
    "$program" -geometry "$geometry" >"$out/program.log" 2>&1 &
    pid=$!
    track $pid
    window=$(find_main_window) || fail "-geometry $geometry: no main window"
    sleep 0.5
    read -r w h < <(client_size "$window")
    read -r x y < <(frame_origin "$window")
    read -r left right top bottom < <(frame_extents "$window")
    case $size in
    min) size=$(xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p') ;;
    "") size="636 426" ;;
    esac
    if [[ $corner == -* ]]; then
        read -r r b <<<"${corner//-/}"
        corner="$((1024 - r - (w + left + right))) $((768 - b - (h + top + bottom)))"
    fi
    problem=""
    [ "$w $h" = "$size" ] || problem="client ${w}x$h, wanted ${size/ /x}"
    [ "$x $y" = "$corner" ] || problem="${problem:+$problem; }frame at $x $y, wanted $corner"
    [ -z "$problem" ] || { echo "FAIL: -geometry $geometry: $problem" >&2; failures=$((failures + 1)); }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
[ "$failures" -eq 0 ] || fail "$failures of ${#cases[@]} geometries"
echo "-geometry: ${#cases[@]} sizes and places: ok"
