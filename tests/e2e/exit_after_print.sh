#!/usr/bin/env bash
# End to end on a real X server, among name servers that never answer (run it through
# print/silent_name_servers.sh): Ctrl+Q after a print ends the program at once when the print
# holds no job (its name look-up still waits), and a SIGTERM that comes while the end waits for
# a job's cancel still ends the program by that signal.
# Usage: exit_after_print.sh PROGRAM OUTPUT_DIR PRINT_SERVER_DIR
# EXIT_WITHIN_MS (500 unless set) bounds the end after Ctrl+Q.
set -euo pipefail
program=$1
out=$2
server_dir=$3
here=$(dirname "$0")
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$here/x_session.sh"
real_socket="$server_dir/cups.sock"
# shellcheck source=print_jobs.sh
. "$here/print_jobs.sh"
start_x_session 1024x768 "$out"

# print_and_wait_for_box NAME CUPS_SERVER: starts the program, clicks Print, and waits for the
# error box; sets program_pid.
print_and_wait_for_box() {
    HOME="$out" CUPS_SERVER="$2" PRINTER=worksheets \
        env --default-signal=INT,TERM "$program" >"$out/program-$1.log" 2>&1 &
    program_pid=$!
    track $program_pid
    window=$(find_main_window) || fail "$1: no main window"
    sleep 0.5
    read -r cx cy < <(client_origin "$window")
    xdotool mousemove $((cx + 376 + 20)) $((cy + 56 + 10)) click 1
    box=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tavenic Rings$' | head -n1) ||
        fail "$1: no error box"
    xdotool windowactivate --sync "$box" key Return
    sleep 0.3
}

quit() { xdotool windowactivate --sync "$window" key ctrl+q; }

# The name look-up outlives the box by many seconds; the end does not wait for it.
print_and_wait_for_box look-up print-server.example
start=$(date +%s%N)
quit
timeout 8 tail --pid="$program_pid" -f /dev/null || fail "look-up: the program did not end"
ms=$((($(date +%s%N) - start) / 1000000))
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "look-up: the program ended with status $status"
[ "$ms" -lt "${EXIT_WITHIN_MS:-500}" ] || fail "look-up: the program took $ms ms to end after Ctrl+Q"
echo "Ctrl+Q with a name look-up under way: ended after $ms ms"

# A job whose page broke off, and a server that has gone away: the end waits for the cancel's
# tries, and a SIGTERM meanwhile is not lost.
newest=$(newest_job)
stall_socket="$out/stall.sock"
start_misbehaving_server "$stall_socket" stall-job "$out/stall-server.log"
stall_pid=$misbehaving_pid
( # the server goes once the job waits for its page
    for _ in $(seq 200); do
        jobs_after "$newest" | grep -q . && break
        sleep 0.05
    done
    kill "$stall_pid"
) &
print_and_wait_for_box signal "$stall_socket"
quit
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "signal: the end did not wait for the job's cancel"
kill -TERM "$program_pid"
timeout 8 tail --pid="$program_pid" -f /dev/null || fail "signal: the program did not end"
status=0
wait "$program_pid" || status=$?
# The job is left on the server the cancel could not reach.
cancel -h "$real_socket" -a worksheets 2>/dev/null || true
[ "$status" -eq 143 ] || fail "signal: the program ended with status $status, not by SIGTERM"
echo "SIGTERM while the end waits for a cancel: ended by the signal"
