#!/usr/bin/env bash
# End to end on a real X server: start the program under Xvfb with a window manager, look at
# its figure, click Solve, answer two dialogs with Return and Esc, and check it still runs.
# Usage: solve_on_x_server.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 1024x768 "$out"

start_program "$program" "$out"

pixel() { # color at (x, y) of a screenshot, as r,g,b
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

read -r cx cy < <(client_origin "$window")
# Desktops match the window to its menu entry by its class: the program's title.
class=$(xprop -id "$window" WM_CLASS)
[[ $class == *'"Tavenic Rings"' ]] || fail "the main window's class is not the program's title: $class"
[ "$(frame_origin "$window")" = "89 84" ] || fail "main window frame at $(frame_origin "$window"), not 89 84"
import -window root "$out/e2e-start.png"
convert "$out/e2e-start.png" -crop 638x451+89+84 +repage "$out/window.png" # the README's screenshot

# The top of each ring's outline, in the figure at (80, 176) of the client area.
expect=("78 10 0,0,255" "157 90 255,255,0" "236 10 0,0,0" "315 90 0,128,0" "394 10 255,0,0")
for e in "${expect[@]}"; do
    read -r fx fy rgb <<<"$e"
    got=$(pixel "$out/e2e-start.png" $((cx + 80 + fx)) $((cy + 176 + fy)))
    [ "$got" = "$rgb" ] || fail "ring outline at figure ($fx, $fy) is $got, expected $rgb"
done

xdotool mousemove $((cx + 376 + 20)) $((cy + 16 + 10)) click 1
dialog=$(find_dialog) || fail "no dialog after Solve"
sleep 0.3
[ "$(frame_origin "$dialog")" = "$((cx + 376)) $((cy + 16))" ] ||
    fail "dialog at $(frame_origin "$dialog"), not at the Solve button's corner $((cx + 376)) $((cy + 16))"
import -window root "$out/e2e-dialog.png"

xdotool windowactivate --sync "$dialog" key Return
sleep 0.5
second=$(find_dialog) || fail "no second dialog after OK"
xdotool windowactivate --sync "$second" key Escape
sleep 0.7
if xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; then fail "a dialog is still open"; fi
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
import -window root "$out/e2e-solution.png"
echo "end-to-end: window, figure, Solve, two dialogs: ok"
