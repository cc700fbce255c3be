# A private X server with a window manager for the end-to-end tests, and their helpers.
# shellcheck shell=bash
# Sourced, not run. Everything started with track is stopped by its id on exit.
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
track() { pids+=("$1"); }

# fresh_folder DIR: an empty DIR, whatever an earlier run left in it.
fresh_folder() { rm -rf "$1" && mkdir -p "$1"; }

# start_x_server WIDTHxHEIGHT LOG [DEPTH [XVFB_OPTION...]]: starts a bare Xvfb (24 bits per
# pixel unless DEPTH says otherwise) on a display it picks itself, and sets x_display (":N")
# and x_server_pid.
start_x_server() {
    local fd n size=$1 log=$2 depth=${3:-24}
    shift $(($# < 3 ? $# : 3))
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "${size}x$depth" -nolisten tcp "$@" >"$log" 2>&1 &
    x_server_pid=$!
    track $x_server_pid
    read -r -t 10 n <&"$fd" || fail "Xvfb did not start"
    x_display=":$n"
}

# start_wayland_compositor LOG_DIR [WESTON_OPTION...]: starts a headless weston, and sets
# runtime (a new XDG_RUNTIME_DIR in LOG_DIR) and wayland_display, its socket's name there.
start_wayland_compositor() {
    runtime="$1/runtime"
    wayland_display=wayland-live
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$wayland_display \
        --no-config --idle-time=0 "${@:2}" >"$1/weston.log" 2>&1 &
    track $!
    for _ in $(seq 100); do [ -S "$runtime/$wayland_display" ] && break; sleep 0.1; done
    [ -S "$runtime/$wayland_display" ] || fail "weston did not start: $(tail -n 3 "$1/weston.log")"
}

# start_x_session WIDTHxHEIGHT LOG_DIR: sets DISPLAY to a new Xvfb screen run by openbox.
start_x_session() {
    start_x_server "$1" "$2/xvfb.log"
    export DISPLAY=$x_display
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    openbox >"$2/openbox.log" 2>&1 &
    track $!
    sleep 0.5
}

client_origin() { # absolute x and y of a window's client area
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}
frame_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Relative upper-left X/ {rx=$4} /Relative upper-left Y/ {ry=$4} END {print x-rx, y-ry}'
}
client_size() { # width and height of a window's client area
    xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}
frame_extents() { # left, right, top and bottom frame widths set by the window manager
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# start_program PROGRAM LOG_DIR: runs it and sets program_pid, and window once it is shown.
start_program() {
    "$1" >"$2/program.log" 2>&1 &
    program_pid=$!
    track $program_pid
    # shellcheck disable=SC2034 # the scripts that source this file read it
    window=$(find_main_window) || fail "no main window"
    sleep 0.5
}

# The main window, once its first activation has rewritten the caption.
find_main_window() { timeout 15 xdotool search --sync --onlyvisible --name '^Tavenic Puzzle' | head -n1; }
find_dialog() { timeout 10 xdotool search --sync --onlyvisible --name '^Information$' | head -n1; }
