#!/usr/bin/env bash
# With no XDG_RUNTIME_DIR (su, a bare ssh or cron session) the window opens and nothing is said
# on standard error: the program names the runtime folder Qt would fall back on, made as Qt
# makes it (runtime-USER in the temporary folder, mode 0700, the user's own), or found there.
# Usage: no_runtime_folder.sh PROGRAM OUTPUT_DIR
set -uo pipefail
program=$1
dir=$2
. "$(dirname "$0")/x_session.sh"
fresh_folder "$dir"
start_x_session 1024x768 "$dir"
user=$(id -un)

# What the runtime folder is before the start.
for before in missing private; do
    tmp=$dir/tmp-$before
    mkdir -p "$tmp"
    runtime=$tmp/runtime-$user
    [ "$before" = missing ] || mkdir -m 700 "$runtime"
    env -u XDG_RUNTIME_DIR TMPDIR="$tmp" timeout 4 "$program" >"$dir/stdout" 2>"$dir/stderr" &
    pid=$!
    track $pid
    window=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Tavenic' | head -n1)
    wait "$pid"
    [ -n "$window" ] || fail "$before runtime folder: no window"
    [ ! -s "$dir/stderr" ] || { cat "$dir/stderr" >&2; fail "$before runtime folder: something on standard error"; }
    [ "$(stat -c '%a %U' "$runtime")" = "700 $user" ] ||
        fail "$before runtime folder: $runtime is not the user's own of mode 700"
done
echo "no XDG_RUNTIME_DIR: the window opens, nothing on standard error: ok"
