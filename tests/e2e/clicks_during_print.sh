#!/usr/bin/env bash
# End to end on a real X server: Print against a slow print server, with three more clicks on
# the Print button's place while the job is under way. The clicks made during the print are
# dropped, not replayed afterwards: one click, one job.
# Usage: clicks_during_print.sh PROGRAM OUTPUT_DIR PRINT_SERVER_DIR
set -euo pipefail
program=$1
out=$2
server_dir=$3
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 1024x768 "$out"

real_socket="$server_dir/cups.sock"
slow_socket="$out/slow.sock"
python3 "$(dirname "$0")/../print/misbehaving_server.py" "$slow_socket" slow "$real_socket" \
    >"$out/slow-server.log" 2>&1 &
track $!
for _ in $(seq 100); do [ -S "$slow_socket" ] && break; sleep 0.1; done
[ -S "$slow_socket" ] || fail "the slow print server did not start"

completed() { lpstat -h "$real_socket" -W completed -o worksheets 2>/dev/null | wc -l; }
unfinished() { lpstat -h "$real_socket" -W not-completed -o 2>/dev/null | wc -l; }
before=$(completed)

mkdir -p "$out/tmp"
HOME="$out" TMPDIR="$out/tmp" CUPS_SERVER="$slow_socket" PRINTER=worksheets \
    start_program "$program" "$out"
read -r cx cy < <(client_origin "$window")
print_x=$((cx + 376 + 20))
print_y=$((cy + 56 + 10))

start=$(date +%s%N)
xdotool mousemove "$print_x" "$print_y" click 1
for _ in 1 2 3; do
    sleep 0.3
    xdotool click 1
done
clicked_ms=$((($(date +%s%N) - start) / 1000000))

# The print takes a few seconds against this server; then the queue must settle on one job.
for _ in $(seq 150); do
    [ "$(unfinished)" -eq 0 ] && [ "$(completed)" -gt "$before" ] && break
    sleep 0.1
done
sleep 3
for _ in $(seq 100); do [ "$(unfinished)" -eq 0 ] && break; sleep 0.1; done
jobs=$(($(completed) - before))
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
[ "$jobs" -eq 1 ] || fail "$jobs jobs from one click and three made during the print (clicks done after ${clicked_ms} ms)"
echo "clicks during a print: dropped, one job"
