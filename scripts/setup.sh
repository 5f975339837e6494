#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing, configures and builds.
# Idempotent: a second run with nothing changed only asks Ninja, which finds nothing to do.
set -euo pipefail

KOVALT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KOVALT_BUILD="${KOVALT_BUILD:-$KOVALT_ROOT/build}"

kovalt_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev
  fonts-dejavu-core fonts-dejavu-extra
  unrtf poppler-utils
)

kovalt_install_missing() {
  local missing=()
  for p in "${kovalt_packages[@]}"; do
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

kovalt_build() {
  if [ ! -f "$KOVALT_BUILD/build.ninja" ]; then
    cmake -S "$KOVALT_ROOT" -B "$KOVALT_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$KOVALT_BUILD" --parallel "$(nproc)"
}
