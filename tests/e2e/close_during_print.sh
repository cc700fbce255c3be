#!/usr/bin/env bash
# End to end on a real X server: the window is closed through the window manager while a print
# waits on a print server that holds the page for a few seconds. The close takes effect when the
# print has ended: the page is printed, then the window closes and the program ends with 0.
# Usage: close_during_print.sh PROGRAM OUTPUT_DIR PRINT_SERVER_DIR
set -euo pipefail
program=$1
out=$2
server_dir=$3
here=$(dirname "$0")
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$here/x_session.sh"
start_x_session 1024x768 "$out"

real_socket="$server_dir/cups.sock"
# shellcheck source=print_jobs.sh
. "$here/print_jobs.sh"

# The page waits 3 s on its way to the server.
pausing_socket="$out/pausing.sock"
start_misbehaving_server "$pausing_socket" pause-once:3000 "$out/pausing-server.log"

newest=$(newest_job)
rm -f "$server_dir/out/worksheets.pdf"
mkdir -p "$out/tmp"
HOME="$out" TMPDIR="$out/tmp" CUPS_SERVER="$pausing_socket" PRINTER=worksheets \
    start_program "$program" "$out"
read -r cx cy < <(client_origin "$window")
xdotool mousemove $((cx + 376 + 20)) $((cy + 56 + 10)) click 1

wait_for_waiting_job "$newest"

/usr/bin/python3 "$here/close_window.py" "$window"
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended while its print waited"
[ ! -e "$server_dir/out/worksheets.pdf" ] || fail "the page came before the pause ended"

timeout 20 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after the print"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status, not 0"
states=$(jobs_after "$newest" | awk '{print $2}' | sort -u | tr '\n' ' ')
[ "$states" = "9 " ] || fail "the job's state is '$states', not completed (9)"
for _ in $(seq 100); do [ -s "$server_dir/out/worksheets.pdf" ] && break; sleep 0.1; done
[ -s "$server_dir/out/worksheets.pdf" ] || fail "no page was printed"
echo "closed during a print: the page printed, then the program ended with 0"
