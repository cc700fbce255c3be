#!/usr/bin/env bash
# scripts/run on a scratch tree whose build says a lot: its own messages go to standard error,
# so that "scripts/run --worksheet - > rings.pdf" leaves nothing but the PDF in the file.
# Usage: run_test.sh SOURCE_DIR PROGRAM WORK_DIR
set -euo pipefail
# A system paper the pages are not laid out for would add a line on standard error.
export PAPERSIZE=a4
source_dir=$1
program=$2
work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
tree="$work/tree"
mkdir -p "$tree/scripts"
cp "$source_dir/scripts/run" "$source_dir/scripts/setup.sh" "$source_dir"/scripts/packages-*.txt "$tree/scripts/"
# A project that builds nothing but talks while it configures and builds, and whose program
# is the one built here.
cat >"$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Talkative NONE)
message(STATUS "configuring with many words")
add_custom_target(talk ALL COMMAND echo "building with many words")
file(GENERATE OUTPUT \${CMAKE_BINARY_DIR}/program-path CONTENT "$program\n")
CMAKE
env -u DISPLAY -u WAYLAND_DISPLAY "$tree/scripts/run" --worksheet - >"$work/rings.pdf" 2>"$work/messages" ||
    fail "scripts/run ended with $?: $(tail -n 5 "$work/messages")"
grep -q "building with many words" "$work/messages" || fail "the build's messages were not on standard error"
pdfinfo "$work/rings.pdf" >/dev/null || fail "standard output is no PDF: $(head -c 200 "$work/rings.pdf")"
[ "$(head -c 5 "$work/rings.pdf")" = "%PDF-" ] || fail "something comes before the PDF"
echo "scripts/run: the build's messages on standard error, a clean PDF on standard output: ok"
