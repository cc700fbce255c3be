#!/usr/bin/env bash
# Installs the build into a scratch root as `cmake --install` does for users, validates the
# desktop files there, and checks that each installed file carries the program's identity.
# Usage: install_tree.sh BUILD_DIR WORK_DIR APP_ID PROGRAM TITLE VERSION
set -euo pipefail
build=$1
work=$2
app_id=$3
program=$4
title=$5
version=$6
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
root=$work/root
cmake --install "$build" --prefix "$root/usr" >"$work.log" 2>&1 || { cat "$work.log" >&2; fail "cmake --install failed"; }
share=$root/usr/share
bin=$(find "$root/usr" -type f -name "$program" -perm -u+x)
[ -n "$bin" ] || fail "program not installed"
answer=$("$bin" --version)
[ "$(head -n1 <<<"$answer")" = "$program $version" ] || fail "--version says '$answer'"
grep -q '^Copyright (C) ' <<<"$answer" || fail "--version gives no copyright: '$answer'"

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop"
grep -qx "Name=$title" "$desktop" || fail "the desktop entry's name is not $title"
grep -qx "Exec=.*/$program" "$desktop" || fail "the desktop entry does not start $program"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"

metainfo=$share/metainfo/$app_id.metainfo.xml
# The project has no home page yet, for which newer validators warn: that warning alone passes.
appstreamcli validate --no-net "$metainfo" ||
    appstreamcli validate --no-net --override=url-homepage-missing=info "$metainfo" ||
    fail "appstreamcli rejects the AppStream file"
for tag in "<id>$app_id</id>" "<name>$title</name>" "<release version=\"$version\"" "<binary>$program</binary>"; do
    grep -qF "$tag" "$metainfo" || fail "the AppStream file lacks $tag"
done

man=$share/man/man6/$program.6
[ -s "$man" ] || fail "no manual page in section 6"
warnings=$(groff -man -ww -z "$man" 2>&1)
[ -z "$warnings" ] || fail "the manual page has troff warnings: $warnings"
text=$(groff -man -Tascii -P-cbou -rLL=200n "$man")
for needle in "$program - " "$title $version" "--help" --version DISPLAY WAYLAND_DISPLAY PRINTER LPDEST CUPS_SERVER FILES; do
    grep -qF -- "$needle" <<<"$text" || fail "the manual page does not mention $needle"
done

for icon in scalable/apps/$app_id.svg 16x16/apps/$app_id.png 48x48/apps/$app_id.png 256x256/apps/$app_id.png; do
    [ -s "$share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
echo "installed and validated ($bin): ok"
