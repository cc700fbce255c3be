#!/usr/bin/env bash
# Start-up on every kind of display, as one table: the program runs on what answers (X first,
# Wayland when X cannot be reached, the user's -platform and -display as given), and otherwise
# ends with status 1 and one line saying what it tried, never Qt's abort.
# Usage: displays.sh PROGRAM OUTPUT_DIR
set -uo pipefail
program=$1
out=$2
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
fresh_folder "$out"

# A bare X server, with no other client, as under xvfb-run. It never resets: a bare server
# resets once its last client has gone and refuses a connection that comes meanwhile, which
# would fail the next row's probe for the fixture's sake, not the program's.
start_x_server 1024x768 "$out/xvfb.log" 24 -noreset
live=$x_display
# The first display number from N on that no X server has taken.
free_display() { # N
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}
dead=":$(free_display $((${live#:} + 100)))"

# Servers that accept connections and never answer: an X server, a Wayland compositor and a
# session bus.
silent_socket() { # PATH [silent_socket.py OPTION...]
    "$(dirname "$0")/silent_socket.py" "$@" &
    track $!
    for _ in $(seq 50); do [ -e "$1" ] && return; sleep 0.1; done
    fail "no silent server at $1"
}
silent=$(free_display $((${dead#:} + 1)))
silent_socket "/tmp/.X11-unix/X$silent" --lock "/tmp/.X$silent-lock"
silent=":$silent"
# And servers whose listen queue is full and never accepted: a connect would wait for ever.
full=$(free_display $((${silent#:} + 1)))
silent_socket "/tmp/.X11-unix/X$full" --lock "/tmp/.X$full-lock" --full
full=":$full"
# X displays in front of the live server: one that stops after answering its first client (the
# probe), and one that answers only after the probes' limit, noting when its client hangs up.
x_relay() { # NUMBER [x_relay.py OPTION...]
    "$(dirname "$0")/x_relay.py" "/tmp/.X11-unix/X$1" "/tmp/.X11-unix/X${live#:}" \
        --lock "/tmp/.X$1-lock" "${@:2}" &
    track $!
    for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$1" ] && return; sleep 0.1; done
    fail "no X relay at :$1"
}
stopping=$(free_display $((${full#:} + 1)))
x_relay "$stopping" --first-only
stopping=":$stopping"
late=$(free_display $((${stopping#:} + 1)))
x_relay "$late" --delay 2.5 --log "$out/late-x.log"
late=":$late"

start_x_server 1024x768 "$out/xvfb-8bit.log" 8
eight_bit=$x_display

start_wayland_compositor "$out"
silent_socket "$runtime/wayland-silent"
silent_socket "$out/silent-bus"
silent_socket "$runtime/wayland-full" --full
silent_socket "$out/full-bus" --full
# Session buses at every kind of address the bus library connects to, and one that answers.
silent_socket "$out/abstract-bus" --abstract
silent_socket "$out/tcp-bus" --tcp
tcp_bus="tcp:host=127.0.0.1,port=$(cat "$out/tcp-bus")"
silent_socket "$out/answering-bus" --answer
mkdir -m 700 "$out/bus-runtime"
silent_socket "$out/bus-runtime/bus"
# Where no bus is found, the bus library asks dbus-launch (its own, else PATH's) for one.
mkdir -p "$out/launcher"
printf '#!/bin/sh\nprintf "unix:path=%s\\000"\n' "$out/silent-bus" >"$out/launcher/dbus-launch"
chmod +x "$out/launcher/dbus-launch"

# Waits until the program shows its window, on X (found by its process) or on Wayland (its
# protocol log names the window); prints the platform, or "ended".
outcome() { # PID LOG
    for _ in $(seq 150); do
        if ! kill -0 "$1" 2>/dev/null; then
            echo ended
            return
        fi
        if grep -q 'xdg_toplevel@[0-9]*\.set_title("Tavenic' "$2"; then
            echo "runs on wayland"
            return
        fi
        if DISPLAY=$live xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; then
            echo "runs on x11"
            return
        fi
        sleep 0.1
    done
    echo "no window within 15 s"
}

# A Qt installation without the Wayland plugin: the program beside a qt.conf whose plugin
# folder holds only the X plugin.
mkdir -p "$out/no-wayland/plugins/platforms"
cp "$program" "$out/no-wayland/"
ln -s "$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' | head -n 1)")/libqxcb.so" \
    "$out/no-wayland/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$out/no-wayland/plugins" >"$out/no-wayland/qt.conf"
no_wayland="$out/no-wayland/$(basename "$program")"

P="tavenic-rings"
silent_bus() { echo "$P: the session bus at $1 does not answer; starting without the accessibility bridge."; }
# name | environment | arguments | expected outcome | first line of stderr (a glob; empty: none)
# [| the program, when not the one built]
# Every row runs in a session with XDG_RUNTIME_DIR and WAYLAND_DEBUG=client, so that a program
# on Wayland logs its protocol on stderr.
cases=(
    "nothing set|||exit 1|$P: no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0)."
    "DISPLAY naming no server|DISPLAY=$dead||exit 1|$P: cannot open a window: no X server answers at DISPLAY=$dead, and WAYLAND_DISPLAY is not set."
    "DISPLAY=garbage|DISPLAY=garbage||exit 1|$P: cannot open a window: no X server answers at DISPLAY=garbage, and WAYLAND_DISPLAY is not set."
    "stale WAYLAND_DISPLAY, DISPLAY unset|WAYLAND_DISPLAY=wayland-stale||exit 1|$P: cannot open a window: DISPLAY is not set, and no Wayland compositor answers at $runtime/wayland-stale."
    "neither answers|DISPLAY=$dead WAYLAND_DISPLAY=wayland-stale||exit 1|$P: cannot open a window: no X server answers at DISPLAY=$dead, and no Wayland compositor answers at $runtime/wayland-stale."
    "X server|DISPLAY=$live||runs on x11|"
    "Wayland session with XWayland|DISPLAY=$live WAYLAND_DISPLAY=wayland-live||runs on x11|"
    "Wayland session, X unreachable|DISPLAY=$dead WAYLAND_DISPLAY=wayland-live||runs on wayland|*wl_display@1.get_registry*"
    "Wayland session without XWayland|WAYLAND_DISPLAY=wayland-live||runs on wayland|*wl_display@1.get_registry*"
    "-display, DISPLAY unset||-display $live|runs on x11|"
    "-display naming no server||-display $dead|exit 1|$P: cannot open a window: no X server answers at -display $dead, and WAYLAND_DISPLAY is not set."
    "-platform xcb -display, DISPLAY unset||-platform xcb -display $live|runs on x11|"
    "-platform wayland beats XWayland|DISPLAY=$live WAYLAND_DISPLAY=wayland-live|-platform wayland|runs on wayland|*wl_display@1.get_registry*"
    "QT_QPA_PLATFORM=wayland beats XWayland|DISPLAY=$live WAYLAND_DISPLAY=wayland-live QT_QPA_PLATFORM=wayland||runs on wayland|*wl_display@1.get_registry*"
    "-platform xcb with no X server||-platform xcb|exit 1|$P: cannot open a window on the platform xcb: DISPLAY is not set."
    "-platform wayland with no compositor||-platform wayland|exit 1|$P: cannot open a window on the platform wayland: no Wayland compositor answers at $runtime/wayland-0."
    "-platform wayland, Qt without the Wayland plugin|WAYLAND_DISPLAY=wayland-live|-platform wayland|exit 1|$P: cannot open a window on the platform wayland: Qt's platform plugin \"wayland\" is not installed; the Debian package qt6-wayland installs it.|$no_wayland"
    "-platform that Qt has not||-platform bogus|exit 1|$P: cannot open a window on the platform bogus: Qt's platform plugin \"bogus\" is not installed."
    "QT_SCALE_FACTOR=0|DISPLAY=$live QT_SCALE_FACTOR=0||runs on x11|$P: QT_SCALE_FACTOR=0 is not a scale factor windows can be drawn at (above 0, at most 16); ignored."
    "QT_SCALE_FACTOR=nan|DISPLAY=$live QT_SCALE_FACTOR=nan||runs on x11|$P: QT_SCALE_FACTOR=nan is not a scale factor*; ignored."
    "QT_SCALE_FACTOR=-2|DISPLAY=$live QT_SCALE_FACTOR=-2||runs on x11|$P: QT_SCALE_FACTOR=-2 is not a scale factor*; ignored."
    "QT_SCALE_FACTOR=1000|DISPLAY=$live QT_SCALE_FACTOR=1000||runs on x11|$P: QT_SCALE_FACTOR=1000 is not a scale factor*; ignored."
    "X server that never answers|DISPLAY=$silent||exit 1|$P: cannot open a window: no X server answers at DISPLAY=$silent, and WAYLAND_DISPLAY is not set."
    "Wayland compositor that never answers, X unreachable|DISPLAY=$dead WAYLAND_DISPLAY=wayland-silent||exit 1|$P: cannot open a window: no X server answers at DISPLAY=$dead, and no Wayland compositor answers at $runtime/wayland-silent."
    "X server that stops after the probe|DISPLAY=$stopping||exit 1|$P: cannot open a window: the X server at DISPLAY=$stopping stopped answering."
    "-platform xcb, X server that never answers|DISPLAY=$silent|-platform xcb|exit 1|$P: cannot open a window on the platform xcb: no X server answers at DISPLAY=$silent."
    "session bus that never answers|DISPLAY=$live DBUS_SESSION_BUS_ADDRESS=unix:path=$out/silent-bus||runs on x11|$P: the session bus at unix:path=$out/silent-bus does not answer; starting without the accessibility bridge."
    "X server with a full listen queue|DISPLAY=$full||exit 1|$P: cannot open a window: no X server answers at DISPLAY=$full, and WAYLAND_DISPLAY is not set."
    "Wayland compositor with a full listen queue, X unreachable|DISPLAY=$dead WAYLAND_DISPLAY=wayland-full||exit 1|$P: cannot open a window: no X server answers at DISPLAY=$dead, and no Wayland compositor answers at $runtime/wayland-full."
    "session bus with a full listen queue|DISPLAY=$live DBUS_SESSION_BUS_ADDRESS=unix:path=$out/full-bus||runs on x11|$P: the session bus at unix:path=$out/full-bus does not answer; starting without the accessibility bridge."
    "8-bit X server|DISPLAY=$eight_bit||exit 1|$P: cannot draw on the X display $eight_bit: Qt cannot paint in its 8-bit colours; use a display with 16 or 24 bits per pixel."
    "the user's session bus socket that never answers, no address set|DISPLAY=$live XDG_RUNTIME_DIR=$out/bus-runtime||runs on x11|$(silent_bus "unix:path=$out/bus-runtime/bus")"
    "session bus at unix:abstract that never answers|DISPLAY=$live DBUS_SESSION_BUS_ADDRESS=unix:abstract=$out/abstract-bus||runs on x11|$(silent_bus "unix:abstract=$out/abstract-bus")"
    "session bus at tcp that never answers|DISPLAY=$live DBUS_SESSION_BUS_ADDRESS=$tcp_bus||runs on x11|$(silent_bus "$tcp_bus")"
    "session bus behind unix:tmpdir in a list|DISPLAY=$live DBUS_SESSION_BUS_ADDRESS=unix:tmpdir=/tmp;unix:path=$out/silent-bus||runs on x11|$(silent_bus "unix:tmpdir=/tmp;unix:path=$out/silent-bus")"
    "session buses, the first silent and the second answering|DISPLAY=$live DBUS_SESSION_BUS_ADDRESS=unix:path=$out/silent-bus;unix:path=$out/answering-bus||runs on x11|$(silent_bus "unix:path=$out/silent-bus;unix:path=$out/answering-bus")"
)
# The system's own dbus-launch would be asked first.
[ -x /usr/bin/dbus-launch ] || cases+=(
    "session bus from dbus-launch that never answers|DISPLAY=$live PATH=$out/launcher:$PATH||runs on x11|$(silent_bus autolaunch:)"
)

failures=0
i=0
for row in "${cases[@]}"; do
    IFS='|' read -r name environment arguments expected first run <<<"$row"
    i=$((i + 1))
    log="$out/case-$i.err"
    # shellcheck disable=SC2086 # the environment and the arguments are lists of words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u DBUS_SESSION_BUS_ADDRESS \
        XDG_RUNTIME_DIR="$runtime" WAYLAND_DEBUG=client $environment "${run:-$program}" $arguments >/dev/null 2>"$log" &
    pid=$!
    started=$(date +%s%N)
    got=$(outcome "$pid" "$log")
    took=$((($(date +%s%N) - started) / 1000000))
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    [ "$got" != ended ] || got="exit $status"
    line=$(head -n 1 "$log")
    lines=$(grep -vc '^\[' "$log")
    problem=""
    [ "$got" = "$expected" ] || problem="$got, expected $expected"
    # shellcheck disable=SC2053 # the expected first line is a glob
    [[ "$line" == $first ]] || problem="${problem:+$problem; }stderr starts \"$line\", expected \"$first\""
    [ "${expected%% *}" != exit ] || [ "$lines" -eq 1 ] || problem="${problem:+$problem; }$lines lines on stderr"
    [ "$took" -le 5000 ] || problem="${problem:+$problem; }took $took ms, more than 5 s"
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name: $got in $took ms${line:+: ${line:0:100}}"
    fi
done

# An X connection that completes only after the probes' limit is closed as it comes, not kept
# for the life of the program (which runs on Wayland meanwhile).
env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u DBUS_SESSION_BUS_ADDRESS \
    XDG_RUNTIME_DIR="$runtime" DISPLAY="$late" WAYLAND_DISPLAY=wayland-live "$program" \
    >/dev/null 2>"$out/late-x.err" &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: late X connection: the program ended: $(head -n 1 "$out/late-x.err")" >&2
    failures=$((failures + 1))
elif ! grep -q closed "$out/late-x.log" 2>/dev/null; then
    echo "FAIL: late X connection: still open 1.5 s after it completed" >&2
    failures=$((failures + 1))
else
    echo "ok: late X connection: closed as it completed"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ "$failures" -eq 0 ] || fail "$failures of $((${#cases[@]} + 1)) display cases"
