#!/usr/bin/env bash
# Restarts the private print server as a reboot or an update would: the same cupsd with the
# same settings, its queues and jobs kept, away for a moment; or, with "reload", has it read
# its settings again (SIGHUP), as a change of printers does. Ends once it answers again.
# Usage: restart_cups_server.sh DIR [reload]
set -euo pipefail
dir=$1
pid=$(cat "$dir/cupsd.pid")
if [ "${2:-}" = reload ]; then
    kill -HUP "$pid"
    sleep 0.2
else
    mapfile -d '' command <"/proc/$pid/cmdline"
    kill "$pid"
    for _ in $(seq 250); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    ! kill -0 "$pid" 2>/dev/null || { echo "FAIL: cupsd $pid did not end" >&2; exit 1; }
    setsid "${command[@]}" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
fi
export CUPS_SERVER=$dir/cups.sock
# Back once it answers a request: a connection alone is no sign, since a reload waits for the
# server's clients to go, and the server takes connections meanwhile without serving them.
until=$((SECONDS + 15))
while [ "$SECONDS" -lt "$until" ]; do
    if timeout 2 lpstat -p >/dev/null 2>&1; then exit 0; fi
    sleep 0.05
done
echo "FAIL: cupsd did not answer again on $CUPS_SERVER" >&2
exit 1
