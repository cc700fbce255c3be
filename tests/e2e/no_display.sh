#!/usr/bin/env bash
# Without any graphical display the program explains itself in one line and exits with 1.
# Usage: no_display.sh PROGRAM
set -uo pipefail
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$1" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1: $err" >&2; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "FAIL: more than one line: $err" >&2; exit 1; }
case "$err" in *"no graphical display"*DISPLAY*) ;; *) echo "FAIL: unclear message: $err" >&2; exit 1 ;; esac
echo "no display: $err"
