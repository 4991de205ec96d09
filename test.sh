#!/usr/bin/env bash
# Installs what is missing, builds Orvane and runs the whole test suite.
# With CI set: the C++ files must follow .clang-format (those changed since
# ORVANE_FORMAT_BASE when it is set, every one otherwise), warnings are errors, assertions
# are forced, the build is installed into a temporary prefix and packaged
# (scripts/check-install.sh), the tests run a second time under AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzzer runs for ORVANE_FUZZ_SECONDS (60) seconds.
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

bash "$ORVANE_ROOT/scripts/check-format.sh" "${ORVANE_FORMAT_BASE:-}"
configure_and_build "$ORVANE_ROOT/build-ci" -DORVANE_WERROR=ON -DORVANE_CHECKED=ON
run_tests "$ORVANE_ROOT/build-ci"
bash "$ORVANE_ROOT/scripts/check-install.sh" "$ORVANE_ROOT/build-ci"
configure_and_build "$ORVANE_ROOT/build-sanitize" -DORVANE_WERROR=ON -DORVANE_CHECKED=ON \
  -DORVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Every fuzzer for a bounded time, in a clang tree of its own; before the last test run, so
# that CTest's summary stays the last line.
cmake -S "$ORVANE_ROOT" -B "$ORVANE_ROOT/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DORVANE_FUZZ=ON >/dev/null
cmake --build "$ORVANE_ROOT/build-fuzz" --parallel "$(nproc)" --target fuzzers
bash "$ORVANE_ROOT/tests/fuzz/run.sh" "$ORVANE_ROOT/build-fuzz" "${ORVANE_FUZZ_SECONDS:-60}"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests "$ORVANE_ROOT/build-sanitize"
