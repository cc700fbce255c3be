#!/usr/bin/env bash
# The caption banner under an X window manager on a scaled desktop: with QT_SCALE_FACTOR=2
# openbox still draws the caption in the screen's own pixels, so the notice must end as near
# the right end of the bar as it does at scale 1, not half-way along it. Read off screenshots.
# Usage: caption_on_x.sh PROGRAM OUTPUT_DIR
set -uo pipefail
program=$1
out=$2
. "$(dirname "$0")/x_session.sh"
fresh_folder "$out"
start_x_session 1600x1000 "$out"

# notice_end SCALE: where the notice ends, as a fraction of the caption bar's width.
notice_end() {
    QT_SCALE_FACTOR=$1 "$program" >"$out/program-$1.log" 2>&1 &
    local pid=$! w fx fy l r t cw
    track $pid
    w=$(find_main_window) || fail "no main window at scale $1"
    sleep 1 # the window manager redraws the bar after the caption is set
    import -window root "$out/scale-$1.png"
    read -r fx fy <<<"$(frame_origin "$w")"
    read -r l r t _ <<<"$(frame_extents "$w")"
    read -r cw _ <<<"$(client_size "$w")"
    python3 "$(dirname "$0")/caption_end.py" "$out/scale-$1.png" "$fx" "$fy" $((cw + l + r)) "$t" |
        tee "$out/scale-$1.txt" | cut -d' ' -f1
    kill "$pid"
    wait "$pid" 2>/dev/null || true # it was stopped
}

at1=$(notice_end 1) || exit 1
at2=$(notice_end 2) || exit 1
echo "the notice ends at $at1 of the bar at scale 1, at $at2 at scale 2"
# A few blanks more or fewer move the end by a little; half a bar is the fault.
python3 -c "import sys; sys.exit(0 if $at2 >= $at1 - 0.03 else 1)" ||
    fail "at scale 2 the notice ends at $at2 of the caption bar, at scale 1 at $at1"
