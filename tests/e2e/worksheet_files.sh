#!/usr/bin/env bash
# The worksheet file as the folder it is written into sees it, on a tmpfs of the test's own, in
# tables: a signal during a delayed sync, a failed sync and a failed write leave the old file
# whole and nothing beside it, and the signal still ends the program; names up to the longest
# legal one work; symbolic links are followed as a shell's redirection follows them, dangling
# ones too, but not one that another user left in a folder everyone may write; and a file the
# user may not write is refused as the shell refuses it. As root only: the mount, and the
# files and links of other users.
# Usage: worksheet_files.sh PROGRAM NAME OUTPUT_DIR
set -uo pipefail
program=$(realpath "$1")
name=$2
dir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "mounting a tmpfs and owning files as other users needs root"
command -v strace >/dev/null || skip "strace is not installed"
{ rm -rf "$dir" && mkdir -p "$dir/disk"; } || fail "no folder $dir"
chmod o+x "$dir"
disk="$dir/disk"
mount -t tmpfs -o size=16m,mode=755 tmpfs "$disk" 2>"$dir/mount.err" ||
    skip "no tmpfs can be mounted here: $(cat "$dir/mount.err")"
trap 'cd / && umount "$disk"' EXIT
cd "$disk" || fail "no folder $disk"
nobody=65534

# run COMMAND...: runs COMMAND (the program, or a command that runs it) with no display;
# stderr in $dir/err, the status in $status. SIGINT as a shell's foreground command has it,
# though this script may run in the background.
run() {
    env --default-signal=INT -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$dir/err"
    status=$?
}
# as_user UID: sets as to the words that run a command as the user UID
as_user() {
    as=()
    [ "$1" -eq 0 ] || as=(setpriv --reuid="$1" --regid="$1" --clear-groups)
}

failures=0
problem() { problem="${problem:+$problem; }$*"; }
report() { # ROW: counts the row as failed when it found a problem
    [ -z "$problem" ] && return
    echo "FAIL: $1: $problem" >&2
    sed 's/^/  stderr: /' "$dir/err" >&2
    failures=$((failures + 1))
}
# names_in FOLDER: the names in FOLDER, sorted, one space after each
names_in() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '; }
is_new() { pdfinfo "$1" 2>/dev/null | grep -q A4; } # the old file is on US Letter
expect_line() {
    [ "$(cat "$dir/err")" = "$name: cannot write the worksheet to $1" ] ||
        problem "stderr is not the one line '$name: cannot write the worksheet to $1'"
}
# expect_outcome WRITTEN FILE END_OF_LINE: with WRITTEN "yes", the run succeeded and FILE is
# the new worksheet; otherwise it said the one line ending in END_OF_LINE and FILE is the old one
expect_outcome() {
    if [ "$1" = yes ]; then
        [ "$status" -eq 0 ] || problem "status $status, wanted 0"
        is_new "$2" || problem "$2 is not the new worksheet"
    else
        [ "$status" -eq 1 ] || problem "status $status, wanted 1"
        expect_line "$3"
        cmp -s "$old" "$2" || problem "$2 was changed"
    fi
}
# fresh FOLDER [OWNER]: FOLDER empty, and the user OWNER's
fresh() { rm -rf "$1" && mkdir -p "$1" && chown "${2:-0}:${2:-0}" "$1"; }

old="$dir/old.pdf"
run "$program" --worksheet "$old" --paper letter
[ "$status" -eq 0 ] || fail "no worksheet to start from: $(cat "$dir/err")"

# A signal while the new file is synced, the sync held for two seconds: it ends the program
# as that signal, the old file stays as it was and nothing is left beside it.
for signal in TERM HUP INT; do
    fresh sync && cp "$old" sync/ws.pdf
    rm -f "$dir/trace" "$dir/pid"
    # shellcheck disable=SC2016 # the small shell's own $$ and $@
    (
        run strace -qq -o "$dir/trace" -e trace=fsync -e inject=fsync:delay_enter=2000000 \
            sh -c 'echo $$ >"$0" && exec "$@"' "$dir/pid" "$program" --worksheet sync/ws.pdf
        exit "$status"
    ) 2>/dev/null & # not the shell's word on how it ended
    runner=$!
    for _ in $(seq 200); do grep -qs fsync "$dir/trace" && break; sleep 0.05; done
    problem=""
    if grep -qs fsync "$dir/trace"; then
        kill -s "$signal" "$(cat "$dir/pid")"
        wait "$runner"
        status=$?
        wanted=$((128 + $(kill -l "$signal")))
        [ "$status" -eq "$wanted" ] || problem "status $status, wanted $wanted"
    else
        wait "$runner"
        problem "the worksheet was never synced (status $?)"
    fi
    cmp -s "$old" sync/ws.pdf || problem "the old file was changed"
    [ "$(names_in sync)" = "ws.pdf " ] || problem "left: $(names_in sync)"
    report "SIG$signal during the sync"
done

# A sync that fails and a write past the user's size limit (8 KiB, less than a worksheet):
# one line with the system's reason, the old file as it was, nothing beside it. Standard
# output, when it is a file, is synced too.
# A sanitizer build's leak check cannot run under a tracer.
sync_fails=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    strace -qq -o /dev/null -e trace=fsync -e inject=fsync:error=EIO)
# how | whether ws.pdf exists before | where the worksheet goes | the end of the line
cases=(
    "sync fails|yes|ws.pdf|ws.pdf: Input/output error"
    "sync fails|no|ws.pdf|ws.pdf: Input/output error"
    "sync fails|no|-|standard output: Input/output error"
    "size limit|yes|ws.pdf|ws.pdf: File too large"
    "size limit|no|ws.pdf|ws.pdf: File too large"
)
for row in "${cases[@]}"; do
    IFS='|' read -r how existing to line <<<"$row"
    { fresh failed && cd failed; } || fail "no folder failed"
    [ "$existing" = no ] || cp "$old" ws.pdf
    if [ "$how" = "size limit" ]; then
        (ulimit -f 8 && run "$program" --worksheet ws.pdf; exit "$status")
        status=$?
    elif [ "$to" = - ]; then
        run "${sync_fails[@]}" "$program" --worksheet - >ws.pdf
    else
        run "${sync_fails[@]}" "$program" --worksheet ws.pdf
    fi
    cd .. || fail "no folder $disk"
    problem=""
    [ "$status" -eq 1 ] || problem "status $status, wanted 1"
    expect_line "$line"
    if [ "$existing" = yes ]; then
        cmp -s "$old" failed/ws.pdf || problem "the old file was changed"
    fi
    # Standard output's file is the shell's to make.
    wanted=""
    { [ "$existing" = no ] && [ "$to" != - ]; } || wanted="ws.pdf "
    [ "$(names_in failed)" = "$wanted" ] || problem "left: $(names_in failed)"
    report "$how, to $to, ws.pdf existing: $existing"
done

# Names of 248 to 255 bytes, the longest this file system (as ext4) allows, new and replaced.
for length in 248 255; do
    for existing in no yes; do
        file=$(printf "%0$((length - 4))d.pdf" 0)
        fresh long
        [ "$existing" = no ] || cp "$old" "long/$file"
        run "$program" --worksheet "long/$file"
        problem=""
        [ "$status" -eq 0 ] || problem "status $status, wanted 0"
        is_new "long/$file" || problem "no new worksheet"
        [ "$(names_in long)" = "$file " ] || problem "left: $(names_in long)"
        report "a name of $length bytes, existing: $existing"
    done
done

# Symbolic links, followed as the shell follows them: a dangling one gets its file made where
# it points, relative to the link's own folder, and stays a link.
fresh links && mkdir links/sub
ln -s made.pdf links/dangling.pdf
ln -s ../up.pdf links/sub/dangling.pdf
ln -s hop.pdf links/chain.pdf && ln -s end.pdf links/hop.pdf
ln -s missing/ws.pdf links/nowhere.pdf
ln -s loop.pdf links/loop.pdf
# the worksheet | the file made, or the end of the line
cases=(
    "links/dangling.pdf|links/made.pdf"
    "links/sub/dangling.pdf|links/up.pdf"
    "links/chain.pdf|links/end.pdf"
    "links/nowhere.pdf|links/nowhere.pdf: No such file or directory"
    "links/loop.pdf|links/loop.pdf: Too many levels of symbolic links"
)
for row in "${cases[@]}"; do
    IFS='|' read -r file made <<<"$row"
    run "$program" --worksheet "$file"
    problem=""
    if [[ $made == *:* ]]; then
        [ "$status" -eq 1 ] || problem "status $status, wanted 1"
        expect_line "$made"
    else
        [ "$status" -eq 0 ] || problem "status $status, wanted 0"
        is_new "$made" || problem "no new worksheet at $made"
        { [ -f "$made" ] && [ ! -L "$made" ]; } || problem "$made is not a plain file"
    fi
    [ -L "$file" ] || problem "the link was replaced"
    report "the link $file"
done
[ "$(names_in links)" = "chain.pdf dangling.pdf end.pdf hop.pdf loop.pdf made.pdf nowhere.pdf sub up.pdf " ] ||
    { echo "FAIL: links left: $(names_in links)" >&2 && failures=$((failures + 1)); }

# A link in a folder everyone may write: followed when it is the runner's own or the folder
# owner's, or when the folder is not sticky; refused when another user left it in a sticky one
# (/tmp), pointing at the runner's file.
# folder mode | folder owner | link owner | runner | followed
cases=(
    "1777|0|$nobody|0|no"
    "1777|0|$nobody|$nobody|yes"
    "1777|65533|65533|0|yes"
    "0777|0|$nobody|0|yes"
)
for row in "${cases[@]}"; do
    IFS='|' read -r mode owner linker runner followed <<<"$row"
    fresh shared "$owner" && chmod "$mode" shared
    fresh home "$runner" && cp "$old" home/ws.pdf && chown "$runner:$runner" home/ws.pdf
    ln -s "$disk/home/ws.pdf" shared/ws.pdf && chown -h "$linker:$linker" shared/ws.pdf
    as_user "$runner"
    run "${as[@]}" "$program" --worksheet shared/ws.pdf
    problem=""
    expect_outcome "$followed" home/ws.pdf "shared/ws.pdf: Permission denied: the symbolic link \
shared/ws.pdf belongs to another user, in a folder everyone may write"
    [ -L shared/ws.pdf ] || problem "the link was replaced"
    [ "$(names_in home)" = "ws.pdf " ] || problem "left: $(names_in home)"
    report "a link of user $linker in a folder of user $owner with mode $mode, run by user $runner"
done

# A file the runner may not write, in a folder they may: refused as the shell's redirection
# refuses it, and kept with its mode; the superuser writes where the shell lets them.
# mode | file owner | runner | written
cases=(
    "0444|$nobody|$nobody|no"
    "0644|0|$nobody|no"
    "0444|0|0|yes"
)
for row in "${cases[@]}"; do
    IFS='|' read -r mode owner runner written <<<"$row"
    fresh locked "$runner" && cp "$old" locked/ws.pdf && chown "$owner:$owner" locked/ws.pdf
    chmod "$mode" locked/ws.pdf
    as_user "$runner"
    shell=no
    "${as[@]}" sh -c ': >>locked/ws.pdf' 2>/dev/null && shell=yes
    run "${as[@]}" "$program" --worksheet locked/ws.pdf
    problem=""
    [ "$shell" = "$written" ] || problem "the shell's redirection writes: $shell, this row: $written"
    expect_outcome "$written" locked/ws.pdf "locked/ws.pdf: Permission denied"
    [ "$(stat -c %a locked/ws.pdf)" = "${mode#0}" ] || problem "mode $(stat -c %a locked/ws.pdf)"
    [ "$(names_in locked)" = "ws.pdf " ] || problem "left: $(names_in locked)"
    report "a file of mode $mode of user $owner, run by user $runner"
done
[ "$failures" -eq 0 ] || fail "$failures rows"
echo "worksheet files: signals, failures, long names, links and read-only files: ok"
