#!/usr/bin/env bash
# Sets everything up and runs every test: the Release suite through CTest, a short bounded run of
# every fuzz target (clang, libFuzzer), and the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Every stage runs; the script fails when any of them fails. The
# sanitizer suite comes last, so the closing lines are CTest's own summary.
#
# ./test.sh --quick builds only the core's test programs in build/ and runs their tests (the label
# quick: every layer below the windows, and the layer check), in seconds; for a change below
# src/ui before the whole run.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--quick" ]; then
  [ -f build/build.ninja ] || ./setup.sh
  cmake --build build -j "$(nproc)" --target quick_tests
  exec ctest --test-dir build --output-on-failure -j "$(nproc)" -L quick
fi
./setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
failed=()

echo "== Release suite"
ctest --test-dir build --output-on-failure -j "$jobs" || failed+=("release suite")

# The same suite under South African English and German regional settings: Qt gives both a decimal
# comma and another date format, and the window and report tests read the system's settings.
for loc in en_ZA.UTF-8 de_DE.UTF-8; do
  echo "== Release suite under $loc"
  LC_ALL=$loc LANG=$loc ctest --test-dir build --output-on-failure -j "$jobs" || failed+=("release suite under $loc")
done

echo "== Fuzz targets, ${LUMVEX_FUZZ_SECONDS:-30} s each"
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMVEX_BUILD_FUZZ=ON \
    -DLUMVEX_BUILD_UI=OFF -DLUMVEX_BUILD_TESTS=OFF
fi
if cmake --build build-fuzz -j "$jobs" --target fuzz_all; then
  fuzz/run_short.sh build-fuzz "${LUMVEX_FUZZ_SECONDS:-30}" "$jobs" || failed+=("fuzz")
else
  failed+=("fuzz build")
fi

echo "== Sanitizer suite (AddressSanitizer + UndefinedBehaviorSanitizer)"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMVEX_SANITIZE=ON
fi
if [ ${#failed[@]} -gt 0 ]; then echo "test.sh: failed so far: ${failed[*]}"; fi
if cmake --build build-asan -j "$jobs"; then
  # Any report ends the test program with an error, so CTest counts it as a failure.
  ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1:strict_string_checks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" || failed+=("sanitizer suite")
else
  failed+=("sanitizer build")
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: FAILED: ${failed[*]}"
  exit 1
fi
