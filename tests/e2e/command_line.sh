#!/usr/bin/env bash
# The command line, as one table run alike on an X server, on a Wayland compositor and with
# no display at all: --help and --version answer, the worksheet's options are taken in both
# getopt_long forms (a PDF on standard output), Qt's own options are taken on every platform,
# and anything else is refused with status 2 and a hint to --help, before any display is
# needed.
# Usage: command_line.sh PROGRAM NAME VERSION OUTPUT_DIR
set -uo pipefail
# A system paper the pages are not laid out for would add a line on standard error.
export PAPERSIZE=a4
program=$1
name=$2
version=$3
dir=$4
. "$(dirname "$0")/x_session.sh"
fresh_folder "$dir"
start_x_server 1024x768 "$dir/xvfb.log"
start_wayland_compositor "$dir"
printf 'QPushButton { color: black; }\n' >"$dir/style.qss"
copyright="2026 The Tavenic Rings developers"
out="$dir/stdout"
err="$dir/stderr"

# arguments | status | stream | text wanted in that stream (on standard error, a whole line)
# Status "starts": the program opens its window and runs until it is stopped (with no display,
# it ends with status 1 instead). For 0 and 2 the other stream stays empty.
cases=(
    "--help|0|out|Usage: $name "
    "-h|0|out|--version"
    "--version|0|out|$name $version"
    "--version|0|out|Copyright (C) $copyright"
    "--version|0|out|License MIT <https://opensource.org/licenses/MIT>."
    "--vers|0|out|$name $version"
    "--he|0|out|Usage: $name "
    "--help --help|0|out|Usage: $name "
    "-h --help|0|out|Usage: $name "
    "--version --vers|0|out|$name $version"
    "--work=- --pap=letter --ans|0|out|%PDF-"
    "--work - --he|2|err|$name: option '--help' cannot be combined with '--worksheet'"
    "--help --worksheet - --answers|2|err|$name: option '--help' cannot be combined with '--worksheet'"
    "--answers --paper a4 --version --worksheet -|2|err|$name: option '--version' cannot be combined with '--answers'"
    "--p|2|err|$name: option '--p' is ambiguous; possibilities: '--paper' '--platform' '--platformpluginpath' '--platformtheme' '--plugin'"
    "--w=x|2|err|$name: option '--w' is ambiguous; possibilities: '--widgetcount' '--worksheet'"
    "--v|2|err|$name: option '--v' is ambiguous; possibilities: '--version' '--visual'"
    "--disp :0|2|err|$name: unknown option '--disp'"
    "-q|2|err|$name: unknown option '-q'"
    "-V|2|err|$name: unknown option '-V'"
    "-q|2|err|Try '$name --help' for more information."
    "-style fusion --version|0|out|$name $version"
    "--version -reverse|0|out|$name $version"
    "--version extra|2|err|$name: unexpected argument 'extra'"
    "--help --version|2|err|$name: option '--help' cannot be combined with '--version'"
    "--version --worksheet -|2|err|$name: option '--version' cannot be combined with '--worksheet'"
    "--worksheet=- -h|2|err|$name: option '-h' cannot be combined with '--worksheet'"
    "--help --answers|2|err|$name: option '--help' cannot be combined with '--answers'"
    "--help=all|2|err|$name: option '--help' doesn't allow an argument"
    "--worksheet - --answers=yes|2|err|$name: option '--answers' doesn't allow an argument"
    "--worksheet=|2|err|$name: option '--worksheet' needs a file name"
    "--worksheet|2|err|$name: option '--worksheet' needs a value"
    "--worksheet - --paper=a5|2|err|$name: unknown paper 'a5' (a4 or letter)"
    "--worksheet - --paper|2|err|$name: option '--paper' needs a value"
    "--paper=letter|2|err|$name: option '--paper' needs --worksheet"
    "--answers -style fusion|2|err|$name: option '--answers' needs --worksheet"
    "--layout=window|2|err|$name: option '--layout' needs --worksheet"
    "--worksheet - --layout|2|err|$name: option '--layout' needs a value"
    "--worksheet=- --layout WINDOW --paper=a4|0|out|%PDF-"
    "--worksheet=- --paper=letter|0|out|%PDF-"
    "--worksheet - --paper LETTER --answers|0|out|%PDF-"
    "--paper=A4 -style fusion --worksheet=-|0|out|%PDF-"
    "--worksheet=- --paper=Letter --|0|out|%PDF-"
    "--bogus|2|err|$name: unknown option '--bogus'"
    "--bogus|2|err|Try '$name --help' for more information."
    "extra|2|err|$name: unexpected argument 'extra'"
    "-style fusion -reverse --bogus|2|err|$name: unknown option '--bogus'"
    "-display|2|err|$name: option '-display' needs a value"
    "-reverse --platform|2|err|$name: option '--platform' needs a value"
    "-- extra|2|err|$name: unexpected argument 'extra'"
    "-- --help|2|err|$name: unexpected argument '--help'"
    "|starts||"
    "--|starts||"
    "-geometry 300x200+10+10|starts||"
    "-style fusion -reverse|starts||"
    "-style=fusion --name tavenic -nograb|starts||"
    "-stylesheet=$dir/style.qss|starts||"
    "--stylesheet=$dir/style.qss -reverse|starts||"
)

# name | environment
displays=(
    "X|DISPLAY=$x_display"
    "Wayland|WAYLAND_DISPLAY=$wayland_display"
    "no display|"
)

failures=0
for display in "${displays[@]}"; do
    IFS='|' read -r where environment <<<"$display"
    for row in "${cases[@]}"; do
        IFS='|' read -r arguments status stream text <<<"$row"
        wanted=$status
        [ "$status" != starts ] || { [ -n "$environment" ] && wanted=124 || wanted=1; }
        # shellcheck disable=SC2086 # the environment and the arguments are lists of words
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" $environment \
            timeout 3 "$program" $arguments >"$out" 2>"$err"
        got=$?
        problem=""
        [ "$got" -eq "$wanted" ] || problem="status $got, wanted $wanted"
        if [ "$status" != starts ]; then
            if [ "$stream" = out ]; then wanted_in=$out other=$err line=; else wanted_in=$err other=$out line=x; fi
            grep -qF$line -- "$text" "$wanted_in" || problem="${problem:+$problem; }'$text' not on std$stream"
            [ ! -s "$other" ] || problem="${problem:+$problem; }something on the other stream"
        fi
        if [ -n "$problem" ]; then
            echo "FAIL: $where: $name $arguments: $problem" >&2
            sed 's/^/  stdout: /' "$out" >&2
            sed 's/^/  stderr: /' "$err" >&2
            failures=$((failures + 1))
        fi
    done
done

# --help fits on one terminal screen of 80 by 24, its prompt line left free: its longer lines
# wrapped, it takes at most 23 rows.
rows=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | awk '{ rows += int((length($0) + 79) / 80) + (length($0) == 0) } END { print rows }')
[ "$rows" -le 23 ] || { echo "FAIL: --help takes $rows rows of 80 columns" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || fail "$failures of $((${#cases[@]} * ${#displays[@]})) command lines"
echo "command line: ${#cases[@]} command lines on X, on Wayland and with no display: ok"
