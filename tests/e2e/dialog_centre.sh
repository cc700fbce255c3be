#!/usr/bin/env bash
# The solution dialog on a real X server with a window manager, when the Solve button's corner
# is above the screen's top edge: the dialog is centred on the screen from top to bottom by its
# own frame, which the window manager draws unlike the main window's (no resize handle).
# Usage: dialog_centre.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 1024x768 "$out"
start_program "$program" "$out"

# The Solve button's corner, at (376, 16) of the client area, above the screen's top edge.
xdotool windowmove --sync "$window" 89 -60 || true
sleep 0.5
read -r _ cy < <(client_origin "$window")
[ $((cy + 16)) -lt 0 ] || fail "the Solve button's corner is at $((cy + 16)), not above the screen"
xdotool windowactivate --sync "$window" key Return
dialog=$(find_dialog) || fail "Return on the focused Solve button opened no dialog"
sleep 0.3
read -r _ y < <(frame_origin "$dialog")
read -r _ h < <(client_size "$dialog")
read -r _ _ top bottom < <(frame_extents "$dialog")
outer=$((h + top + bottom))
[ "$y" -eq $(((768 - outer) / 2)) ] ||
    fail "dialog frame from $y to $((y + outer)) (frame $top above, $bottom below): not centred on 768 rows"
xdotool windowactivate --sync "$dialog" key Escape
echo "dialog centred by its own frame ($top above, $bottom below): ok"
