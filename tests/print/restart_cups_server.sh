#!/usr/bin/env bash
# Restarts the private print server as a reboot or an update would: the same cupsd with the
# same settings, its queues and jobs kept, away for a moment. Ends once it answers again.
# Usage: restart_cups_server.sh DIR
set -euo pipefail
dir=$1
pid=$(cat "$dir/cupsd.pid")
mapfile -d '' command <"/proc/$pid/cmdline"
kill "$pid"
for _ in $(seq 250); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
! kill -0 "$pid" 2>/dev/null || { echo "FAIL: cupsd $pid did not end" >&2; exit 1; }
setsid "${command[@]}" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 200); do
    if [ "$(LC_ALL=C lpstat -r 2>&1)" = "scheduler is running" ]; then exit 0; fi
    sleep 0.05
done
echo "FAIL: cupsd did not answer again on $CUPS_SERVER" >&2
exit 1
