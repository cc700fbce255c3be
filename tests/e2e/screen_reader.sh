#!/usr/bin/env bash
# What a screen reader learns, read through the real accessibility bus: the program on an X
# server, on a private session bus with the accessibility bus switched on as a screen reader
# does, and screen_reader.py as the screen reader.
# Usage: screen_reader.sh PROGRAM OUTPUT_DIR
set -euo pipefail
if [ -z "${TAVENIC_PRIVATE_BUS:-}" ]; then
    # dbus-run-session ends the bus, and the accessibility services it started, with us. A
    # runtime folder of its own keeps the accessibility bus apart from any other run's.
    runtime=$(mktemp -d)
    status=0
    env TAVENIC_PRIVATE_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi
program=$1
out=$2
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
start_x_session 1024x768 "$out"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus did not start"

start_program "$program" "$out"
# Debian's own Python, where python3-pyatspi installs.
timeout 60 /usr/bin/python3 "$(dirname "$0")/screen_reader.py"
