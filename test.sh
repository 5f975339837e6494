#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on the offscreen platform.
# ./test.sh --sanitize does the same in build-sanitize/ with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any sanitizer report fails its test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" = "--sanitize" ]; then
  export KOVALT_BUILD="${KOVALT_SANITIZE_BUILD:-$root/build-sanitize}"
  export KOVALT_CMAKE_ARGS="-DKOVALT_SANITIZE=ON"
  # intercept_tls_get_addr=0: with Debian's GCC 12 the leak checker reads a bogus range of dynamic
  # thread-local storage at exit and crashes (LeakSanitizer "Tracer caught signal 11") instead of
  # checking.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
fi
source "$root/scripts/setup.sh"
kovalt_install_missing
kovalt_german_locale
# Formatting is checked once, before the first build (the sanitizer pass checks the same files).
[ "${1:-}" = "--sanitize" ] || "$root/scripts/check_format.sh"
kovalt_build
cd "$KOVALT_BUILD"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
