#!/usr/bin/env bash
# Runs a command where every host name is looked up through two name servers that take each
# question and never answer: in a network namespace of its own, with /etc/resolv.conf replaced
# there, so that no question leaves this machine. The resolver waits its longest for each
# (30 s, five times over), so that a look-up outlasts any test. Needs root (as CI runs).
# Usage: silent_name_servers.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ "${1:-}" != --inside ]; then exec unshare --net --mount --fork "$0" --inside "$@"; fi
shift
ip link set lo up
conf=$(mktemp)
printf 'nameserver 127.0.0.53\nnameserver 127.0.0.54\noptions timeout:30 attempts:5\n' >"$conf"
mount --bind "$conf" /etc/resolv.conf
python3 -c '
import socket, threading
def silent(s):
    while True:
        s.recvfrom(4096)
for address in ("127.0.0.53", "127.0.0.54"):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((address, 53))
    threading.Thread(target=silent, args=(s,), daemon=True).start()
threading.Event().wait(600)
' </dev/null >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
# The command starts once both name servers hold their sockets: a question to a port nobody
# holds fails at once instead of waiting.
listening() { [ "$(ss -Hnlu 'sport = :53' | grep -c -e ' 127\.0\.0\.53:53 ' -e ' 127\.0\.0\.54:53 ')" -eq 2 ]; }
for _ in $(seq 200); do
    listening && break
    kill -0 "$server" 2>/dev/null || { echo "FAIL: the name servers ended" >&2; exit 1; }
    sleep 0.05
done
listening || { echo "FAIL: the name servers did not listen within 10 s" >&2; exit 1; }
TAVENIC_SILENT_NAME_SERVERS=1 "$@"
