# Shared by the end-to-end scripts: failing, the processes they start and stop, an X server.
# Sourced, not run.
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# start_x_server LOG: starts Xvfb on a display it picks itself, and sets x_display (":N").
start_x_server() {
    local fd n
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$1" 2>&1 &
    pids+=($!)
    read -r -t 10 n <&"$fd" || fail "Xvfb did not start"
    x_display=":$n"
}
