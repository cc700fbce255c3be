#!/usr/bin/env bash
# End to end on a real X server: the window is closed through the window manager while the error
# box of a failed print is open. The close is kept: the window stays while the box is up, and
# closes once the box is answered; the program then ends with 0.
# Usage: close_during_error_box.sh PROGRAM OUTPUT_DIR PRINT_SERVER_DIR
set -euo pipefail
program=$1
out=$2
server_dir=$3
here=$(dirname "$0")
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$here/x_session.sh"
start_x_session 1024x768 "$out"

# A queue that refuses every job: the box comes at once.
HOME="$out" CUPS_SERVER="$server_dir/cups.sock" PRINTER=rejecting start_program "$program" "$out"
read -r cx cy < <(client_origin "$window")
xdotool mousemove $((cx + 376 + 20)) $((cy + 56 + 10)) click 1
box=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavenic Rings$' | head -n1) ||
    fail "no error box"
[ -n "$box" ] || fail "no error box"

/usr/bin/python3 "$here/close_window.py" "$window"
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended while its error box was open"
xdotool search --onlyvisible --name '^Tavenic Rings$' >/dev/null || fail "the error box went"

xdotool windowactivate --sync "$box" key Return
timeout 10 tail --pid="$program_pid" -f /dev/null ||
    fail "the window stayed after the box was answered: the close was dropped"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status, not 0"
echo "closed while the error box was open: the window closed once the box was answered"
