#!/usr/bin/env bash
# Where the command line's own output goes, as one table: the worksheet on standard output, a
# full disk, a closed pipe and a terminal, for the worksheet, --help and --version alike; then
# a worksheet run on a desktop whose bus and compositor never answer, which asks neither and
# prints nothing; and the replacing of an existing file, which keeps its mode and its link and
# needs a writable folder.
# Usage: worksheet_output.sh PROGRAM NAME OUTPUT_DIR
set -uo pipefail
program=$(realpath "$1")
name=$2
dir=$3
here=$(realpath "$(dirname "$0")")
. "$here/x_session.sh"
fresh_folder "$dir"
cd "$dir" || fail "no folder $dir"
export -n DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# A system paper the pages are not laid out for would add a line on standard error.
export PAPERSIZE=a4

# run STDOUT ARGUMENT...: runs the program with standard output on STDOUT: "file" (out.pdf),
# "full" (/dev/full), "closed" (a pipe whose reader has gone), "shut" (no standard output at
# all), "late" (a small non-blocking pipe read into out.pdf only once it is full) or
# "terminal" (a pseudo-terminal, whose screen is kept in screen.txt); stderr in err.txt, the
# status in $status.
run() {
    local to=$1
    shift
    rm -f out.pdf err.txt screen.txt
    case $to in
    file) "$program" "$@" >out.pdf 2>err.txt ;;
    full) "$program" "$@" >/dev/full 2>err.txt ;;
    closed)
        # SIGPIPE as a shell leaves it, whatever this test was started with.
        python3 -c 'import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
r, w = os.pipe()
os.close(r)
os.dup2(w, 1)
os.execv(sys.argv[1], sys.argv[1:])' "$program" "$@" 2>err.txt ;;
    shut)
        # Which of the program's own descriptors would take 1 is a race between its threads
        # (mostly its event loop's, which a write fails on with another reason): three runs,
        # one answer.
        for _ in 1 2 3; do "$program" "$@" >&- 2>>err.txt; done
        status=$?
        sort -u -o err.txt err.txt
        return
        ;;
    late)
        python3 -c 'import fcntl, os, struct, subprocess, sys, termios, time
r, w = os.pipe()
fcntl.fcntl(w, fcntl.F_SETPIPE_SZ, 4096)
fcntl.fcntl(w, fcntl.F_SETFL, os.O_NONBLOCK)
program = subprocess.Popen(sys.argv[1:], stdout=w)
os.close(w)
def waiting():
    return struct.unpack("i", fcntl.ioctl(r, termios.FIONREAD, bytes(4)))[0]
while waiting() < 4096 and program.poll() is None:
    time.sleep(0.01)
time.sleep(0.2)  # the program meets the full pipe meanwhile
with open("out.pdf", "wb") as out:
    while chunk := os.read(r, 65536):
        out.write(chunk)
sys.exit(program.wait())' "$program" "$@" 2>err.txt ;;
    terminal)
        script -qec "$(printf '%q ' "$program" "$@") 2>err.txt" screen.txt >/dev/null </dev/null ;;
    esac
    status=$?
}

# standard output | arguments | status | the one line on stderr (a glob; empty: none)
cases=(
    "file|--worksheet -|0|"
    "file|--worksheet - --answers --paper letter|0|"
    "full|--worksheet -|1|$name: cannot write the worksheet to standard output: No space left on device"
    "full|--worksheet - --answers|1|$name: cannot write the worksheet to standard output: No space left on device"
    "closed|--worksheet -|1|$name: cannot write the worksheet to standard output: Broken pipe"
    "closed|--worksheet - --answers|1|$name: cannot write the worksheet to standard output: Broken pipe"
    # Descriptor 1 is not taken by one of the program's own, such as its event loop's.
    "shut|--worksheet -|1|$name: cannot write the worksheet to standard output: Bad file descriptor"
    "late|--worksheet - --answers|0|"
    "terminal|--worksheet -|2|$name: the worksheet is a PDF file, not written to a terminal;*"
    "terminal|--worksheet=- --paper=Letter|2|$name: the worksheet is a PDF file, not written to a terminal;*"
    "full|--help|1|$name: cannot write to standard output: No space left on device"
    "full|--version|1|$name: cannot write to standard output: No space left on device"
    # Like cat, a command whose reader has gone ends by SIGPIPE without a word.
    "closed|--help|141|"
    "shut|--help|1|$name: cannot write to standard output: Bad file descriptor"
    "terminal|--help|0|"
)
failures=0
problem() { problem="${problem:+$problem; }$*"; }
for row in "${cases[@]}"; do
    IFS='|' read -r to arguments wanted line <<<"$row"
    # shellcheck disable=SC2086 # the arguments are a list of words
    run "$to" $arguments
    problem=""
    [ "$status" -eq "$wanted" ] || problem "status $status, wanted $wanted"
    if [ -z "$line" ]; then
        [ ! -s err.txt ] || problem "something on stderr"
    else
        # shellcheck disable=SC2053 # the line is a glob
        [[ "$(cat err.txt)" == $line ]] || problem "stderr is not the one line '$line'"
    fi
    if { [ "$to" = file ] || [ "$to" = late ]; } && [ "$wanted" -eq 0 ]; then
        pdfinfo out.pdf >/dev/null 2>&1 || problem "standard output is no PDF"
        [ ! -e ./- ] || problem "a file named '-' was written"
    fi
    if [ "$to" = terminal ] && grep -q '%PDF' screen.txt; then problem "a PDF on the terminal"; fi
    if [ -n "$problem" ]; then
        echo "FAIL: $arguments onto $to: $problem" >&2
        sed 's/^/  stderr: /' err.txt >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || fail "$failures of ${#cases[@]} outputs"

# A desktop whose session bus and compositor accept connections and never answer, and a scale
# factor no window can be drawn at: the worksheet asks none of them and says nothing.
runtime="$dir/runtime"
mkdir -m 700 "$runtime"
for socket in "$dir/bus" "$runtime/wayland-silent"; do
    "$here/silent_socket.py" "$socket" --count "$socket.connections" &
    track $!
done
for _ in $(seq 50); do [ -S "$dir/bus" ] && [ -S "$runtime/wayland-silent" ] && break; sleep 0.1; done
{ [ -S "$dir/bus" ] && [ -S "$runtime/wayland-silent" ]; } || fail "the silent servers did not start"
started=$(date +%s%N)
DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-silent \
    QT_SCALE_FACTOR=0 "$program" --worksheet quiet.pdf >out.txt 2>err.txt
status=$?
took=$((($(date +%s%N) - started) / 1000000))
[ "$status" -eq 0 ] || fail "the quiet worksheet ended with $status: $(cat err.txt)"
{ [ ! -s err.txt ] && [ ! -s out.txt ]; } || fail "the quiet worksheet said: $(cat out.txt err.txt)"
for socket in "$dir/bus" "$runtime/wayland-silent"; do
    [ ! -s "$socket.connections" ] || fail "the worksheet connected to $socket"
done
# A probe of the bus alone would take a second.
[ "$took" -lt 1000 ] || fail "the quiet worksheet took $took ms"
pdfinfo quiet.pdf >/dev/null 2>&1 || fail "the quiet worksheet is no PDF"

# Replacing keeps the file's mode and its symbolic link.
cp quiet.pdf keep.pdf
chmod 640 keep.pdf
ln -s keep.pdf link.pdf
"$program" --worksheet link.pdf --paper letter 2>err.txt || fail "no worksheet through the link: $(cat err.txt)"
[ -L link.pdf ] || fail "the link was replaced by a file"
pdfinfo keep.pdf | grep -q letter || fail "the link's target was not replaced"
[ "$(stat -c %a keep.pdf)" = 640 ] || fail "the replaced file has mode $(stat -c %a keep.pdf), not 640"
left=$(find . -maxdepth 1 -name '.?*')
[ -z "$left" ] || fail "a temporary file was left: $left"

# A writable file in a folder that cannot take the temporary file beside it is left as it was,
# and the line says that the folder must be writable. The superuser may write anywhere: as
# nobody then.
mkdir locked
cp quiet.pdf locked/keep.pdf
chmod 666 locked/keep.pdf
chmod 555 locked
as=()
[ "$(id -u)" -ne 0 ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod o+x "$dir"
"${as[@]}" "$program" --worksheet locked/keep.pdf --paper letter 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "a locked folder gave status $status"
[[ "$(cat err.txt)" == "$name: cannot write the worksheet to locked/keep.pdf: Permission denied: the folder locked must be writable"* ]] ||
    fail "a locked folder said: $(cat err.txt)"
cmp -s quiet.pdf locked/keep.pdf || fail "the file in the locked folder was changed"
echo "worksheet output: ${#cases[@]} outputs, a quiet desktop in $took ms, replacing a file: ok"
