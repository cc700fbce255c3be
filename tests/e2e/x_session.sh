# Shared by the end-to-end scripts: an Xvfb display with openbox, stopped with the script, and
# helpers to find where a window lies. Sourced, not run; expects OUT to name a folder for logs.
# shellcheck shell=bash
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a display it picks itself, and a window manager on it; exports DISPLAY.
start_x_session() {
    local fd display
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 10 display <&"$fd" || fail "Xvfb did not start"
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    openbox >"$OUT/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
}

client_origin() { # absolute x and y of a window's client area
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}
frame_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Relative upper-left X/ {rx=$4} /Relative upper-left Y/ {ry=$4} END {print x-rx, y-ry}'
}

# The main window, once its caption banner shows (so it has been activated too).
find_main_window() {
    timeout 15 xdotool search --sync --onlyvisible --name '^Tavenic Puzzle' | head -n1
}
