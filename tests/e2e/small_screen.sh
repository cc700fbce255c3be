#!/usr/bin/env bash
# The real program on a 640x480 screen, driven by the keyboard alone: it opens wholly on the
# screen, Return and keypad Enter press the focused Solve button, the window manager cannot
# size it below its controls or beyond the screen, and Ctrl+Q ends it.
# Usage: small_screen.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 640x480 "$out"

start_program "$program" "$out"

# Designed at (89, 84), 638 x 451 with its frame: as far up and left as it must go, no more.
[ "$(frame_origin "$window")" = "2 29" ] || fail "window frame at $(frame_origin "$window"), not 2 29"
import -window root "$out/small-screen.png"

for key in Return KP_Enter; do
    xdotool windowactivate --sync "$window" key "$key"
    dialog=$(find_dialog) || fail "$key on the focused Solve button opened no dialog"
    xdotool windowactivate --sync "$dialog" key Escape
    sleep 0.5
done

read -r left right top bottom < <(frame_extents "$window")
resize() { # asks for a client size as a user dragging the frame would, and reports the result
    xdotool windowsize --sync "$window" "$1" "$2" 2>/dev/null || true
    sleep 0.5
    client_size "$window"
}
read -r w h < <(resize 100 100)
{ [ "$w" -ge 555 ] && [ "$h" -ge 417 ]; } || fail "shrunk to ${w}x$h, cutting off its controls"
read -r w h < <(resize 32000 32000)
{ [ $((w + left + right)) -le 640 ] && [ $((h + top + bottom)) -le 480 ]; } ||
    fail "grown to ${w}x$h, beyond the screen"

xdotool windowactivate --sync "$window" key ctrl+q
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "Ctrl+Q did not end the program"; fi
wait "$program_pid" || fail "the program ended with status $? after Ctrl+Q"
echo "small screen: placement, Return and Enter, size limits, Ctrl+Q: ok"
