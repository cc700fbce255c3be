# Shared set-up for scripts/run and scripts/test: install missing Debian packages, configure and build.
# shellcheck shell=bash
# Sourced, not run; expects ROOT to be the project's top folder.

die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# missing_packages SET...: the packages of scripts/packages-SET.txt that are not installed.
missing_packages() {
  local set pkg
  for set in "$@"; do
    grep -v '^\s*#' "$ROOT/scripts/packages-$set.txt" | grep -v '^\s*$' | while read -r pkg; do
      dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
    done
  done
}

# install_missing_packages SET...: installs them as root; otherwise prints the one command that
# would, and stops.
install_missing_packages() {
  local missing
  missing=$(missing_packages "$@" | tr '\n' ' ')
  missing=${missing% }
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Some Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || die "apt-get update failed"
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing || die "apt-get install failed"
}

# claim_build_dir BUILD_DIR: a build folder configured for another source tree (copied from
# another checkout, or this checkout moved) would build that tree's sources; start it afresh.
claim_build_dir() {
  local dir=$1 cache=$1/CMakeCache.txt source build
  [ -f "$cache" ] || return 0
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  build=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  if [ "$(realpath -m -- "$source")" = "$(realpath -- "$ROOT")" ] &&
    [ "$(realpath -m -- "$build")" = "$(realpath -- "$dir")" ]; then
    return 0
  fi
  echo "$dir was configured for the source tree $source; building it afresh for $ROOT"
  rm -rf -- "$dir"
}

# configure_and_build BUILD_DIR [extra cmake arguments...]
configure_and_build() {
  local dir=$1
  shift
  claim_build_dir "$dir"
  cmake -S "$ROOT" -B "$dir" "$@" || die "configuring $dir failed"
  cmake --build "$dir" -j"$(nproc)" || die "building $dir failed"
}
