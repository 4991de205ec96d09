#!/usr/bin/env bash
# Installs what is missing, builds Orvane and runs the whole test suite.
# With CI set: warnings are errors, assertions are forced, and the tests run a second
# time under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
install_missing_packages
export QT_QPA_PLATFORM=offscreen

run_tests() {
  ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" --timeout 600
}

if [ -z "${CI:-}" ]; then
  configure_and_build "$ORVANE_ROOT/build"
  run_tests "$ORVANE_ROOT/build"
  exit
fi

configure_and_build "$ORVANE_ROOT/build-ci" -DORVANE_WERROR=ON -DORVANE_CHECKED=ON
run_tests "$ORVANE_ROOT/build-ci"
configure_and_build "$ORVANE_ROOT/build-sanitize" -DORVANE_WERROR=ON -DORVANE_CHECKED=ON \
  -DORVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests "$ORVANE_ROOT/build-sanitize"
