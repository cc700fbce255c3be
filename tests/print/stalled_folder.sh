#!/usr/bin/env bash
# Runs a command with a folder on a file system that never answers: every look at anything in
# it waits for good, as on a network file system whose server has gone. It is a FUSE mount
# whose server never reads a request, in a mount namespace of its own, so that nothing else on
# the machine meets it. Needs root (as CI runs).
# Usage: stalled_folder.sh COMMAND [ARGUMENT...]; the folder is in TAVENIC_STALLED_FOLDER.
set -euo pipefail
if [ "${1:-}" != --inside ]; then exec unshare --mount --propagation private --fork "$0" --inside "$@"; fi
shift
folder=$(mktemp -d)
python3 -c '
import os, signal, subprocess, sys
fd = os.open("/dev/fuse", os.O_RDWR)
options = "fd=%d,rootmode=40000,user_id=0,group_id=0" % fd
subprocess.run(["mount", "-t", "fuse", "-o", options, "stalled", sys.argv[1]], pass_fds=(fd,), check=True)
while True:
    signal.pause()
' "$folder" </dev/null &
server=$!
finish() {
    local status=$?
    umount -l "$folder" || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rmdir "$folder" || true
    exit "$status"
}
trap finish EXIT
mounted() { grep -q " $folder fuse " /proc/self/mounts; }
for _ in $(seq 200); do
    mounted && break
    kill -0 "$server" 2>/dev/null || { echo "FAIL: the stalled file system did not mount" >&2; exit 1; }
    sleep 0.05
done
mounted || { echo "FAIL: the stalled file system did not mount within 10 s" >&2; exit 1; }
TAVENIC_STALLED_FOLDER=$folder "$@"
