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
    env -u XDG_RUNTIME_DIR TMPDIR="$tmp" "$program" >"$dir/stdout" 2>"$dir/stderr" &
    pid=$!
    track $pid
    # Looked for until it shows, then ended: a kill on a fixed timer could come before a busy
    # machine had shown it, and a search that meets a window as it goes fails that once.
    window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name '^Tavenic' 2>/dev/null | head -n1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid"
    [ -n "$window" ] || fail "$before runtime folder: no window"
    [ ! -s "$dir/stderr" ] || { cat "$dir/stderr" >&2; fail "$before runtime folder: something on standard error"; }
    [ "$(stat -c '%a %U' "$runtime")" = "700 $user" ] ||
        fail "$before runtime folder: $runtime is not the user's own of mode 700"
done
echo "no XDG_RUNTIME_DIR: the window opens, nothing on standard error: ok"
