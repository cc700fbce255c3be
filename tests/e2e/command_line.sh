#!/usr/bin/env bash
# The command line: --help and --version answer without any display, Qt's own options are
# taken, and any other argument is refused with status 2 and a hint to --help.
# Usage: command_line.sh PROGRAM NAME VERSION
set -uo pipefail
program=$1
name=$2
version=$3
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STREAM TEXT ARGUMENT...: runs the program and wants STATUS and TEXT in STREAM
# (out or err) and nothing in the other stream apart from Qt's own notes. The answers (status
# 0) must come without any display; the refusals come after Qt has started, offscreen.
expect() {
    local status=$1 stream=$2 text=$3 got platform=(-u QT_QPA_PLATFORM)
    shift 3
    [ "$status" -eq 0 ] || platform=(QT_QPA_PLATFORM=offscreen)
    env -u DISPLAY -u WAYLAND_DISPLAY "${platform[@]}" timeout 10 "$program" "$@" >"$out" 2>"$err"
    got=$?
    local wanted other
    if [ "$stream" = out ]; then wanted=$out other=$err; else wanted=$err other=$out; fi
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" "$wanted" ||
        grep -v '^QStandardPaths:' "$other" | grep -q .; then
        echo "FAIL: $name $*: status $got (wanted $status), '$text' wanted on std$stream" >&2
        sed 's/^/  stdout: /' "$out" >&2
        sed 's/^/  stderr: /' "$err" >&2
        failures=$((failures + 1))
    fi
}

expect 0 out "Usage: $name " --help
expect 0 out "--version" -h
expect 0 out "$name $version" --version
expect 0 out "$name $version" -style fusion --version
expect 2 err "unknown option '--bogus'" --bogus
expect 2 err "Try '$name --help'" --bogus
expect 2 err "unexpected argument 'extra'" extra
expect 2 err "unknown option '--bogus'" -style fusion -reverse --bogus

# Qt's own options are taken: the program starts and runs until it is stopped.
QT_QPA_PLATFORM=offscreen timeout 3 "$program" -style fusion -reverse >"$out" 2>"$err"
status=$?
[ "$status" -eq 124 ] ||
    { echo "FAIL: with Qt's options the program ended with $status: $(cat "$err")" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || exit 1
echo "command line: help, version, Qt's options and unknown arguments: ok"
