#!/usr/bin/env bash
# The set-up functions shared by scripts/run and scripts/test, on scratch source trees whose
# paths have blanks: a build folder of another tree is never used, a failed configure stops
# the script, and an ordinary user is told the one command that installs what is missing.
# Usage: setup_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"

# fake_cache BUILD_DIR SOURCE_DIR: the two entries of a CMake cache that tie it to its trees.
fake_cache() {
    mkdir -p "$1"
    printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\nCMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$1" "$2" >"$1/CMakeCache.txt"
    touch "$1/stale-object.o"
}

tree="$work/this checkout"
other="$work/other checkout"
mkdir -p "$tree" "$other"

# A build folder copied from another checkout is started afresh; this tree's own is kept.
fake_cache "$tree/build" "$other"
message=$(ROOT=$tree bash -c '. "$1/scripts/setup.sh"; claim_build_dir "$ROOT/build"' _ "$source_dir")
[ ! -e "$tree/build/stale-object.o" ] || fail "a build folder of another tree was kept"
case $message in *"configured for the source tree $other"*) ;; *) fail "no word of the other tree: '$message'" ;; esac
# The same when the whole checkout was copied: the cache names the old build folder.
fake_cache "$other/build" "$tree"
mv "$other/build" "$tree/build"
ROOT=$tree bash -c '. "$1/scripts/setup.sh"; claim_build_dir "$ROOT/build"' _ "$source_dir" >/dev/null
[ ! -e "$tree/build/stale-object.o" ] || fail "a build folder copied from elsewhere was kept"
fake_cache "$tree/build" "$tree"
message=$(ROOT=$tree bash -c '. "$1/scripts/setup.sh"; claim_build_dir "$ROOT/build"' _ "$source_dir")
{ [ -e "$tree/build/stale-object.o" ] && [ -z "$message" ]; } || fail "this tree's own build folder was not kept"

# A configure error stops the script before anything is built or started.
printf 'cmake_minimum_required(VERSION 3.25)\nproject(Broken NONE)\nmessage(FATAL_ERROR "broken on purpose")\n' \
    >"$tree/CMakeLists.txt"
set +e
output=$(ROOT=$tree bash -c 'set -euo pipefail; . "$1/scripts/setup.sh"; configure_and_build "$ROOT/build"; echo carried on' \
    _ "$source_dir" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || fail "a failed configure did not stop the script"
case $output in *"carried on"*) fail "the script carried on after a failed configure" ;; esac
case $output in *"configuring $tree/build failed"*) ;; *) fail "no word of the failed configure: $output" ;; esac

# An ordinary user missing every package gets one install line with the run set alone.
set +e
output=$(bash -c '
    ROOT=$1
    . "$ROOT/scripts/setup.sh"
    id() { echo 1000; }
    dpkg-query() { return 1; }
    install_missing_packages run' _ "$source_dir" 2>&1)
status=$?
set -e
ROOT=$source_dir
# shellcheck source=../../scripts/setup.sh
. "$source_dir/scripts/setup.sh"
run_set=$(dpkg-query() { return 1; }; missing_packages run | tr '\n' ' ')
[ "$status" -eq 1 ] || fail "an ordinary user missing packages got status $status"
[ "$(grep -c 'apt-get install' <<<"$output")" -eq 1 ] || fail "not one apt-get line: $output"
grep -qF "apt-get install -y --no-install-recommends ${run_set% }" <<<"$output" ||
    fail "the install line does not name the run set ($run_set): $output"
for pkg in $(dpkg-query() { return 1; }; missing_packages test); do
    ! grep -qwF -- "$pkg" <<<"$output" || fail "the run line names the test package $pkg: $output"
done
echo "set-up scripts: foreign build folders, failed configures, the install line: ok"
