#!/usr/bin/env bash
# Runs a command where every host name is looked up through two name servers that take each
# question and never answer: in a network namespace of its own, with /etc/resolv.conf replaced
# there, so that no question leaves this machine. Needs root (as CI runs).
# Usage: silent_name_servers.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ "${1:-}" != --inside ]; then exec unshare --net --mount --fork "$0" --inside "$@"; fi
shift
ip link set lo up
conf=$(mktemp)
printf 'nameserver 127.0.0.53\nnameserver 127.0.0.54\n' >"$conf"
mount --bind "$conf" /etc/resolv.conf
python3 -c '
import socket, threading
def silent(address):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((address, 53))
    while True:
        s.recvfrom(4096)
for address in ("127.0.0.53", "127.0.0.54"):
    threading.Thread(target=silent, args=(address,), daemon=True).start()
threading.Event().wait(600)
' </dev/null >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
sleep 0.3
TAVENIC_SILENT_NAME_SERVERS=1 "$@"
