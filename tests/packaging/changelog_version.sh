#!/usr/bin/env bash
# debian/changelog's newest entry is of this version: its upstream part, without the epoch, the
# Debian revision and the suffixes of a rebuild, a backport, a stable update or an NMU, is the
# project's. A tree without debian/ has nothing to check.
# Usage: changelog_version.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

upstream_of() { sed -e 's/^[0-9]*://' -e 's/-[^-]*$//' -e 's/[+~]\(b\|nmu\|bpo\|deb\)[0-9].*$//' <<<"$1"; }

# The versions Debian's tools write, and what is left of each.
while read -r debian wanted; do
    got=$(upstream_of "$debian")
    [ "$got" = "$wanted" ] || fail "the upstream part of $debian is '$got', not $wanted"
done <<'CASES'
1.0.0 1.0.0
1.0.0-1 1.0.0
1.0.0+b1 1.0.0
1.0.0-1+b2 1.0.0
1.0.0-1.1 1.0.0
1.0.0+nmu1 1.0.0
1.0.0~bpo12+1 1.0.0
1.0.0-1~bpo12+1 1.0.0
1.0.0+deb12u1 1.0.0
2:1.0.0-3 1.0.0
1.0.0-rc1-2 1.0.0-rc1
CASES

changelog=$source_dir/debian/changelog
if [ ! -e "$changelog" ]; then
    echo "no debian/changelog: nothing to check"
    exit 77
fi
debian=$(dpkg-parsechangelog -l "$changelog" -S Version) || fail "cannot read $changelog"
[ "$(upstream_of "$debian")" = "$version" ] ||
    fail "debian/changelog's newest entry is $debian, whose upstream version is not $version"
echo "debian/changelog: $debian, of version $version"
