#!/usr/bin/env bash
# The worksheet on a full small filesystem, as one table: with nothing free and with a little
# free (less than the file needs), with and without the answer key, over an existing file and
# where there was none. Every row ends with status 1 and one line naming the file and the
# system's reason; an existing file is kept whole and no partial file is left. A row with room
# enough shows that the same file is written there. Mounts a tmpfs of its own: as root only.
# Usage: worksheet_full_disk.sh PROGRAM NAME OUTPUT_DIR
set -uo pipefail
# A system paper the pages are not laid out for would add a line on standard error.
export PAPERSIZE=a4
program=$1
name=$2
dir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "mounting a small tmpfs needs root"
{ rm -rf "$dir" && mkdir -p "$dir/disk"; } || fail "no folder $dir"
disk="$dir/disk"
mount -t tmpfs -o size=256k,mode=755 tmpfs "$disk" 2>"$dir/mount.err" ||
    skip "no tmpfs can be mounted here: $(cat "$dir/mount.err")"
trap 'umount "$disk"' EXIT

worksheet() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --worksheet "$@"; }
old="$dir/old.pdf"
worksheet "$old" --paper letter || fail "no worksheet to start from"

# free KiB ("room": nothing filled) | --answers or nothing | whether keep.pdf exists before
cases=()
for free in 0 4 room; do
    for answers in "" --answers; do
        for existing in yes no; do cases+=("$free|$answers|$existing"); done
    done
done

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r free answers existing <<<"$row"
    find "$disk" -mindepth 1 -delete
    [ "$existing" = no ] || cp "$old" "$disk/keep.pdf"
    if [ "$free" != room ]; then
        [ "$free" -eq 0 ] || head -c $((free * 1024)) /dev/zero >"$disk/spare"
        cat /dev/zero >"$disk/filler" 2>/dev/null # ends when the disk is full
        rm -f "$disk/spare"
    fi
    # shellcheck disable=SC2086 # no answers is no word
    worksheet "$disk/keep.pdf" $answers >"$dir/out" 2>"$dir/err"
    status=$?
    problem=""
    if [ "$free" = room ]; then
        [ "$status" -eq 0 ] || problem="status $status, wanted 0"
        [ ! -s "$dir/err" ] || problem="${problem:+$problem; }something on stderr"
        pdfinfo "$disk/keep.pdf" 2>/dev/null | grep -q "A4" ||
            problem="${problem:+$problem; }keep.pdf is not the new A4 worksheet"
        left=$(find "$disk" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' ')
        [ "$left" = "keep.pdf " ] || problem="${problem:+$problem; }files left: $left"
    else
        wanted="$name: cannot write the worksheet to $disk/keep.pdf: No space left on device"
        [ "$status" -eq 1 ] || problem="status $status, wanted 1"
        [ "$(cat "$dir/err")" = "$wanted" ] || problem="${problem:+$problem; }not the one line '$wanted'"
        [ ! -s "$dir/out" ] || problem="${problem:+$problem; }something on stdout"
        if [ "$existing" = yes ]; then
            cmp -s "$old" "$disk/keep.pdf" || problem="${problem:+$problem; }keep.pdf was changed"
            expected="filler keep.pdf "
        else
            expected="filler "
        fi
        left=$(find "$disk" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' ')
        [ "$left" = "$expected" ] || problem="${problem:+$problem; }files left: $left"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $free KiB free, ${answers:-no answers}, keep.pdf existing: $existing: $problem" >&2
        sed 's/^/  stderr: /' "$dir/err" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || fail "$failures of ${#cases[@]} runs on a full disk"
echo "worksheet on a full disk: ${#cases[@]} runs: ok"
