#!/usr/bin/env bash
# Installs the build into a temporary root and validates the desktop files there, then builds
# the .deb, unpacks it, and starts the unpacked program.
# Usage: install_and_package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
app_id=org.tavenicrings.TavenicRings
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"

root="$work/installed"
cmake --install "$build" --prefix "$root/usr" >/dev/null
[ -x "$root/usr/bin/tavenic-rings" ] || fail "program not installed"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
for icon in scalable/apps/$app_id.svg 16x16/apps/$app_id.png 48x48/apps/$app_id.png 256x256/apps/$app_id.png; do
    [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb | head -n1)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "no Qt library among the dependencies: $depends" ;; esac
# Printing opens libcups when it is first used; the program starts without it.
case "$depends" in *libcups2*) fail "the CUPS library is a hard dependency: $depends" ;; esac
case "$(dpkg-deb -f "$deb" Recommends)" in *libcups2*) ;; *) fail "the CUPS library is not recommended" ;; esac
case "$depends" in *qt6-qpa-plugins*) ;; *) fail "no platform plugins among the dependencies: $depends" ;; esac

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
[ -s "$unpacked/usr/share/applications/$app_id.desktop" ] || fail "desktop entry not packaged"
QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/tavenic-rings" >"$work/run.log" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log" >&2; fail "the unpacked program did not keep running"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "installed, validated, packaged ($(basename "$deb")) and started: ok"
