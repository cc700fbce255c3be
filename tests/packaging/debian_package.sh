#!/usr/bin/env bash
# Makes the upstream tarball with scripts/release from the checkout as it stands, builds the
# Debian source and binary packages from it and the checkout's debian/ with dpkg-buildpackage,
# with CI set as on many build machines, unpacks the source package again, holds the result to
# lintian (no error, no warning), installs it and runs the package's own tests of the installed
# program.
# Installs into the system where that is meant to happen (root in CI); elsewhere into a scratch
# root, after checking that the system could satisfy its dependencies.
# Usage: debian_package.sh SOURCE_DIR WORK_DIR PROGRAM
set -euo pipefail
source_dir=$1
work=$2
program=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
show_and_fail() { cat "$1" >&2; shift; fail "$*"; }

rm -rf "$work"
mkdir -p "$work/release"
cd "$source_dir"
full_version=$(dpkg-parsechangelog -S Version)
version=${full_version#*:} # file names leave out the epoch
upstream=${version%-*}

# The release of what is checked out, changes not yet committed included (a commit of them
# that no branch records; files git does not know yet are left out); twice, for the same bytes.
git rev-parse --git-dir >/dev/null 2>&1 || fail "$source_dir is no git checkout: a release is made from one"
commit=$(git stash create)
tarball=$(scripts/release -o "$work/release" "${commit:-HEAD}") || fail "scripts/release failed"
sum=$(sha256sum <"$tarball")
[ "$(sha256sum <"$(scripts/release -o "$work/release" "${commit:-HEAD}")")" = "$sum" ] ||
    fail "scripts/release made different bytes from the same commit"
[ "$(basename "$tarball")" = "$program-$upstream.tar.gz" ] ||
    fail "the release is $(basename "$tarball"), not $program-$upstream.tar.gz"
tar -tzf "$tarball" >"$work/release/contents"
! grep -n "^$program-$upstream/debian/" "$work/release/contents" || fail "the release holds debian/"
grep -qx "$program-$upstream/CMakeLists.txt" "$work/release/contents" ||
    fail "the release's files are not in the folder $program-$upstream/"

# dpkg-buildpackage writes beside the source folder: the tarball there as the orig tarball.
cp "$tarball" "$work/${program}_$upstream.orig.tar.gz"
tar -C "$work" -xzf "$tarball"
src=$work/$program-$upstream
cp -a "$source_dir/debian" "$src/"
cd "$src"
dpkg-checkbuilddeps >"$work/checkbuilddeps.log" 2>&1 ||
    show_and_fail "$work/checkbuilddeps.log" "the build dependencies are not installed"
CI=true DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc >"$work/build.log" 2>&1 ||
    show_and_fail "$work/build.log" "dpkg-buildpackage failed"
# A new compiler's new warning must not fail a distribution's rebuild; Debian's own
# -Werror=format-security is the distribution's choice.
! grep -n -E -e '-Werror($|[^=])' "$work/build.log" || fail "the package build turns warnings into errors"
grep -q 'tests passed' "$work/build.log" || fail "no tests ran while the package was built"
dsc=$work/${program}_$version.dsc
[ "$(sed -n 's/^Format: //p' "$dsc")" = "3.0 (quilt)" ] || fail "$(basename "$dsc") is not of format 3.0 (quilt)"
dpkg-source -x "$dsc" "$work/unpacked" >"$work/unpack.log" 2>&1 ||
    show_and_fail "$work/unpack.log" "dpkg-source cannot unpack $(basename "$dsc")"
diff -r "$source_dir/debian" "$work/unpacked/debian" >/dev/null || fail "the source package's debian/ is not the checkout's"

arch=$(dpkg --print-architecture)
deb=$work/${program}_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); built: $(ls "$work")"
[ "$(dpkg-deb -f "$deb" Package)" = "$program" ] || fail "the package is not named $program"
[ "$(dpkg-deb -f "$deb" Version)" = "$full_version" ] || fail "the package's version is not $full_version"
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "libqt6widgets6 is not among the dependencies: $depends" ;; esac
# Qt's platform plugins for X and the offscreen platform come with libqt6gui6; qt6-qpa-plugins
# holds only VNC and TUIO, which the program never asks for.
case "$depends" in *qt6-qpa-plugins*) fail "qt6-qpa-plugins is a dependency: $depends" ;; esac
# The program starts without the designed font (it fits other fonts), without libcups (opened
# at the first print) and without the Wayland plugin (used only where no X server answers).
for level in Recommends:fonts-liberation2 Recommends:libcups2 Suggests:qt6-wayland; do
    field=${level%%:*} needed=${level#*:}
    case "$depends" in *"$needed"*) fail "$needed is a dependency: $depends" ;; esac
    case "$(dpkg-deb -f "$deb" "$field")" in *"$needed"*) ;; *) fail "$needed is not in $field" ;; esac
done
dpkg-deb -c "$deb" >"$work/contents"
grep -q "\./usr/games/$program\$" "$work/contents" || fail "the program is not in /usr/games"
grep -q "\./usr/share/man/man6/$program\.6\.gz\$" "$work/contents" || fail "no manual page"
for doc in README.md NEWS; do
    grep -q "\./usr/share/doc/$program/$doc\(\.gz\)\?\$" "$work/contents" || fail "no $doc in /usr/share/doc/$program"
done
dbgsym=$work/${program}-dbgsym_${version}_$arch.deb
[ -f "$dbgsym" ] || fail "no $(basename "$dbgsym"): the program's debug symbols were not split off"
dpkg-deb -c "$dbgsym" >"$work/dbgsym-contents"
grep -q '\./usr/lib/debug/\.build-id/.*\.debug$' "$work/dbgsym-contents" ||
    fail "no debug symbols in the -dbgsym package"

# A first upload closes the bug that announced it; this package has none to close yet.
lintian_args=(--fail-on "error,warning" --display-info --suppress-tags initial-upload-closes-no-bugs)
[ "$(id -u)" -ne 0 ] || lintian_args+=(--allow-root)
lintian "${lintian_args[@]}" "$work"/*.changes >"$work/lintian.log" 2>&1 ||
    show_and_fail "$work/lintian.log" "lintian found errors or warnings"
cat "$work/lintian.log"
echo "== lintian: $(grep -c . "$work/lintian.log") tags, none an error or a warning =="

if [ "$(id -u)" -eq 0 ] && [ -n "${CI:-}" ]; then
    root=
    already_installed=$(dpkg-query -W -f='${Status}' "$program" 2>/dev/null || true)
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=300 "$deb" >"$work/install.log" 2>&1 ||
        show_and_fail "$work/install.log" "apt-get could not install the package"
    [ "$already_installed" = "install ok installed" ] ||
        trap 'dpkg -r "$program" >/dev/null 2>&1 || true' EXIT
    echo "installed into the system"
else
    # Not the machine's to change: the system only has to be able to satisfy the dependencies.
    apt-get -s install --no-install-recommends "$deb" >"$work/dependencies.log" 2>&1 ||
        show_and_fail "$work/dependencies.log" "the package's dependencies cannot be satisfied"
    root=$work/root
    mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
    : >"$root/var/lib/dpkg/status"
    PATH=$PATH:/usr/sbin:/sbin dpkg --root="$root" --force-not-root --force-depends -i "$deb" \
        >"$work/install.log" 2>&1 || show_and_fail "$work/install.log" "dpkg could not install the package"
    echo "installed into the scratch root $root (the system is changed only as root in CI)"
fi

debian/tests/installed-files "$root" || fail "the installed program or its files failed their checks"
debian/tests/window-appears "$root" || fail "the installed program did not show its window"
debian/tests/worksheet "$root" || fail "the installed program did not write the worksheet as it should"
echo "package $(basename "$deb"): built, lintian clean, installed and started: ok"
