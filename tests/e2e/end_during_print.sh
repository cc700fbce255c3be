#!/usr/bin/env bash
# End to end on a real X server: the program is ended while its job waits for a page that the
# print server never receives (a server that holds the page), or while the job's number has not
# come (a server that holds the answer to Create-Job: the job is found by its name). Whether it
# is ended by SIGTERM, SIGINT, SIGHUP or the loss of its display, the job ends cancelled,
# nothing is printed, and the program ends as it was told to.
# Usage: end_during_print.sh PROGRAM OUTPUT_DIR PRINT_SERVER_DIR
set -euo pipefail
program=$1
out=$2
server_dir=$3
here=$(dirname "$0")
mkdir -p "$out"
# shellcheck source=x_session.sh
. "$here/x_session.sh"

real_socket="$server_dir/cups.sock"
# shellcheck source=print_jobs.sh
. "$here/print_jobs.sh"

stall_socket="$out/stall.sock"
for mode in stall-job ops:0005=hold@60000; do
    for ending in TERM INT HUP display; do
        start_misbehaving_server "$stall_socket" "$mode" "$out/stall-server.log"
        start_x_session 1024x768 "$out"
        newest=$(newest_job)
        rm -f "$server_dir/out/worksheets.pdf"
        # A shell starts background programs with SIGINT ignored; the program is meant to get it.
        HOME="$out" CUPS_SERVER="$stall_socket" PRINTER=worksheets \
            env --default-signal=INT "$program" >"$out/program-$ending.log" 2>&1 &
        program_pid=$!
        track $program_pid
        window=$(find_main_window) || fail "$mode, $ending: no main window"
        sleep 0.5
        read -r cx cy < <(client_origin "$window")
        xdotool mousemove $((cx + 376 + 20)) $((cy + 56 + 10)) click 1

        wait_for_waiting_job "$newest" "$mode, $ending"

        if [ "$ending" = display ]; then kill "$x_server_pid"; else kill -s "$ending" "$program_pid"; fi
        timeout 8 tail --pid="$program_pid" -f /dev/null || fail "$mode, $ending: the program did not end"
        status=0
        wait "$program_pid" || status=$?
        case $ending in
        display) [ "$status" -eq 1 ] || fail "$mode, display: the program ended with status $status, not 1" ;;
        *) [ "$status" -eq $((128 + $(kill -l "$ending"))) ] ||
            fail "$mode, $ending: the program ended with status $status, not by the signal" ;;
        esac

        states=$(jobs_after "$newest" | awk '{print $2}' | sort -u | tr '\n' ' ')
        [ "$states" = "7 " ] || fail "$mode, $ending: the job's state is '$states', not canceled (7)"
        [ ! -e "$server_dir/out/worksheets.pdf" ] || fail "$mode, $ending: a page was printed"
        echo "$mode, $ending during a print: job $(jobs_after "$newest" | awk '{print $1}') cancelled"
        cleanup
        pids=()
    done
done
