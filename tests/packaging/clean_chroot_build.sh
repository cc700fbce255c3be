#!/usr/bin/env bash
# Builds the source package as Debian's build machines do: in a fresh chroot of SUITE that holds
# only the build-essential set and what Build-Depends names, as an unprivileged user with no
# network, with the build-time tests, in LOCALE where one is given (made in the chroot by
# localedef, as a reproducibility rebuild varies it). Then holds the result to that release's
# own lintian at --pedantic: no error, no warning (but a missing homepage, which AppStream 1.0
# asks for and only a real address can give); the other tags are listed.
# Needs mmdebstrap, root or unprivileged user namespaces with subordinate ids, and a Debian
# mirror among apt's sources that serves SUITE; without them it is skipped (status 77).
# Usage: clean_chroot_build.sh SOURCE_DIR WORK_DIR PROGRAM SUITE [LOCALE]
set -euo pipefail
source_dir=$1
work=$2
program=$3
suite=$4
build_locale=${5:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
show_and_fail() { tail -n 200 "$1" >&2; shift; fail "$*"; }

for tool in mmdebstrap dpkg-source curl; do
    command -v "$tool" >/dev/null || skip "no $tool on this machine"
done
if [ "$(id -u)" -eq 0 ]; then
    mode=root
elif grep -q "^$(id -un):" /etc/subuid 2>/dev/null && unshare --user --map-root-user true 2>/dev/null; then
    mode=unshare
else
    skip "neither root nor unprivileged user namespaces with subordinate ids in /etc/subuid"
fi
# The host's own, to bring up the loopback interface of the build's network namespace.
ip_tool=$(PATH=/usr/sbin:/sbin:$PATH command -v ip) || skip "no ip (iproute2) on this machine"

# The mirrors apt is configured with, one-line and deb822 forms; the first that serves SUITE.
apt_mirrors() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && sed -n 's/^URIs:[[:space:]]*//p' "$file" | tr ' ' '\n'
    done
    return 0
}
mirror=
while read -r uri; do
    [ -n "$uri" ] || continue
    if curl -fsS --max-time 20 -o /dev/null "${uri%/}/dists/$suite/Release" 2>/dev/null; then
        mirror=${uri%/}
        break
    fi
done < <(apt_mirrors)
[ -n "$mirror" ] || skip "no mirror among apt's sources serves $suite"
mirror_host=${mirror#*://}
mirror_host=${mirror_host%%/*}
mirror_port=80
[ "${mirror%%://*}" != https ] || mirror_port=443

rm -rf "$work"
mkdir -p "$work/release" "$work/out"
cd "$source_dir"
full_version=$(dpkg-parsechangelog -S Version)
version=${full_version#*:}
upstream=${version%-*}
git rev-parse --git-dir >/dev/null 2>&1 || fail "$source_dir is no git checkout: a release is made from one"
commit=$(git stash create)
tarball=$(scripts/release -o "$work/release" "${commit:-HEAD}") || fail "scripts/release failed"
cp "$tarball" "$work/${program}_$upstream.orig.tar.gz"
tar -C "$work" -xzf "$tarball"
cp -a "$source_dir/debian" "$work/$program-$upstream/"
(cd "$work" && dpkg-source -b "$program-$upstream" >"$work/source.log" 2>&1) ||
    show_and_fail "$work/source.log" "dpkg-source could not build the source package"
mv "$work/${program}_$version".* "$work/${program}_$upstream.orig.tar.gz" "$work/out/"
dsc=${program}_$version.dsc

# Run inside the chroot: the build-dependencies from the source package alone, then the build
# by a user of its own in a network namespace of its own, then lintian on what it made.
cat >"$work/build-in-chroot.sh" <<EOF
#!/bin/sh
set -eu
root=\$1
in_chroot() { chroot "\$root" "\$@"; }
in_chroot apt-get build-dep -y -q --no-install-recommends /build/$dsc
if [ -n "$build_locale" ]; then
    in_chroot localedef -i "${build_locale%%.*}" -f "${build_locale#*.}" "$build_locale"
fi
in_chroot useradd --create-home builder
in_chroot chown -R builder /build
# A network namespace of its own with only the loopback interface, up, as Debian's builders
# give a build: tests may talk to themselves over 127.0.0.1, and nothing gets out.
as_builder() {
    unshare --net sh -c '$ip_tool link set lo up && exec "\$@"' sh \\
        chroot "\$root" runuser -u builder -- env -i HOME=/home/builder \\
        PATH=/usr/bin:/bin ${build_locale:+LANG=$build_locale} DEB_BUILD_OPTIONS="parallel=$(nproc)" "\$@"
}
# The build has no way out: a connection to the mirror fails.
if as_builder bash -c 'exec 3<>/dev/tcp/$mirror_host/$mirror_port' 2>/dev/null; then
    echo "the build user reaches the network" >&2
    exit 1
fi
as_builder sh -c 'cd /build && dpkg-source -x $dsc src && cd src && dpkg-buildpackage -us -uc' \\
    >"$work/build.log" 2>&1
in_chroot apt-get install -y -q --no-install-recommends lintian >/dev/null
in_chroot sh -c 'lintian --version; lintian --pedantic --display-info --allow-root --fail-on none \\
    --suppress-tags initial-upload-closes-no-bugs /build/*.changes' >"$work/lintian.log" 2>&1
# One warning only a real person can mend: AppStream 1.0 asks for a homepage, and the project
# has no real address yet. It passes when the validator finds nothing else.
accepted=
if grep -q '^W: .* appstream-metadata-validation-failed' "$work/lintian.log"; then
    in_chroot sh -c 'dpkg -x /build/${program}_${version}_*.deb /tmp/installed &&
        appstreamcli validate-tree --no-net /tmp/installed' >"$work/appstream.log" 2>&1 || true
    if grep -q ': url-homepage-missing\$' "$work/appstream.log" &&
        ! grep -E '^ *[EW]: ' "$work/appstream.log" | grep -v -q ': url-homepage-missing\$'; then
        accepted=appstream-metadata-validation-failed
    fi
fi
if grep -E '^[EW]: ' "$work/lintian.log" | grep -E -v -q " \${accepted:-no-tag-accepted}( |\$)"; then
    echo "lintian found errors or warnings" >&2
    exit 1
fi
EOF
chmod +x "$work/build-in-chroot.sh"

start=$(date +%s)
# shellcheck disable=SC2016 # mmdebstrap gives each hook the chroot's path as $1
# A release's Valid-Until (unstable's lasts a week) is not checked: this builds the package,
# it does not judge the mirror, and a build machine's clock may run ahead.
TMPDIR=$work mmdebstrap --mode="$mode" --variant=buildd --format=null \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    --customize-hook='mkdir "$1/build"' \
    --customize-hook="copy-in $(printf '%q ' "$work"/out/*) /build" \
    --customize-hook="$work/build-in-chroot.sh" \
    "$suite" /dev/null "$mirror" >"$work/mmdebstrap.log" 2>&1 || {
    [ ! -s "$work/lintian.log" ] || show_and_fail "$work/lintian.log" "lintian of $suite on the clean build"
    [ ! -s "$work/build.log" ] || show_and_fail "$work/build.log" "the build in a clean $suite chroot failed"
    show_and_fail "$work/mmdebstrap.log" "the clean $suite chroot could not be made or its build-dependencies installed"
}
grep -q 'tests passed' "$work/build.log" || show_and_fail "$work/build.log" "no tests ran in the clean $suite build"
grep -h 'tests passed' "$work/build.log"
cat "$work/lintian.log"
[ ! -f "$work/appstream.log" ] || sed 's/^/appstreamcli: /' "$work/appstream.log"
echo "clean $suite build${build_locale:+ in $build_locale}: built, tests passed, lintian clean of errors and warnings, in $(($(date +%s) - start)) s"
