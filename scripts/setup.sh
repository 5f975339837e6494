#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing, configures and builds.
# Idempotent: a second run with nothing changed only asks Ninja, which finds nothing to do.
set -euo pipefail

KOVALT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KOVALT_BUILD="${KOVALT_BUILD:-$KOVALT_ROOT/build}"
# ccache (CMake puts it before the compiler) keys the compiles by paths relative to the checkout and
# not by the build folder, so that another clone of the same sources on this machine, a fresh CI
# clone among them, finds its objects in the cache.
export CCACHE_BASEDIR="$KOVALT_ROOT" CCACHE_NOHASHDIR=true

kovalt_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  ccache libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev
  fonts-dejavu-core fonts-dejavu-extra
  unrtf poppler-utils clang-format locales
)

# Installs the suite's packages, or the packages named as arguments, where they are missing.
kovalt_install_missing() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${kovalt_packages[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# The tests run the suite under de_DE.UTF-8 as well as C.UTF-8: the German locale must exist.
kovalt_german_locale() {
  if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then return; fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

# Extra configure options (the sanitizer build passes its own) go in KOVALT_CMAKE_ARGS. Builds
# everything, or only the target named as argument (run.sh: kovalt_programs, the program folder).
kovalt_build() {
  if [ ! -f "$KOVALT_BUILD/build.ninja" ]; then
    # shellcheck disable=SC2086
    local werror=""
    # CI builds with every warning an error.
    [ -n "${CI:-}" ] && werror="-DKOVALT_WERROR=ON"
    cmake -S "$KOVALT_ROOT" -B "$KOVALT_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $werror ${KOVALT_CMAKE_ARGS:-}
  fi
  cmake --build "$KOVALT_BUILD" --parallel "$(nproc)" ${1:+--target "$1"}
}
