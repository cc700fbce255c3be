#!/usr/bin/env bash
# The caption banner on native Wayland, where Qt draws the window's decoration itself: in
# each of ten starts the banner's notice is drawn whole, never cut where the decoration's
# buttons begin. Read off weston's screenshots.
# Usage: caption_on_wayland.sh PROGRAM OUTPUT_DIR
set -uo pipefail
program=$1
out=$2
. "$(dirname "$0")/x_session.sh"
fresh_folder "$out"
width=1600
height=1200
# Screenshots need the pixman renderer and weston's debugging protocols.
start_wayland_compositor "$out" --use-pixman --debug --width=$width --height=$height

failures=0
for start in $(seq 10); do
    log="$out/start-$start.log"
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$wayland_display \
        WAYLAND_DEBUG=client "$program" >/dev/null 2>"$log" &
    pid=$!
    track $pid
    # The banner is the second title the window gets; its decoration is drawn soon after.
    for _ in $(seq 100); do
        grep -q 'set_title("Tavenic Puzzle ' "$log" && break
        sleep 0.1
    done
    grep -q 'set_title("Tavenic Puzzle ' "$log" || fail "start $start: the banner was never set"
    # Weston fades a new window in: until it is opaque, its colours are not yet the window's.
    for _ in $(seq 20); do
        sleep 0.3
        rm -f "$out"/wayland-screenshot-*.png
        (cd "$out" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$wayland_display weston-screenshooter) ||
            fail "no screenshot"
        mv "$out"/wayland-screenshot-*.png "$out/start-$start.png"
        result=$(python3 "$(dirname "$0")/wayland_caption.py" "$out/start-$start.png" $width $height 2>&1)
        checked=$?
        [[ "$result" == *"no window"* ]] || break
    done
    kill "$pid"
    wait "$pid" 2>/dev/null
    if [ "$checked" -ne 0 ]; then
        echo "start $start: $result" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || fail "the banner was cut or missing in $failures of 10 starts"
echo "the banner was drawn whole in 10 of 10 starts: $result"
