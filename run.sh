#!/usr/bin/env bash
# Installs what is missing, builds the program folder (the programs, their libraries, pravel and the
# templates; not the tests) and starts the launcher. Needs a display (an X session, or Xvfb with
# DISPLAY set).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
kovalt_install_missing
kovalt_build kovalt_programs
cd "$KOVALT_BUILD/program"
exec ./KOVALT
