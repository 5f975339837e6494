#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on the offscreen platform.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
kovalt_install_missing
kovalt_build
cd "$KOVALT_BUILD"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
