#!/usr/bin/env bash
# Sets everything up, builds the benchmarks in Release (build-bench/) and runs them: the core's
# hot paths, the learned suggestions' quality and speed, then the main window offscreen. Each
# ends with its table of targets; the script exits with 1 when a target is missed. Extra
# arguments go to every benchmark program, e.g.
# ./bench.sh --benchmark_filter=refresh
set -euo pipefail
cd "$(dirname "$0")"
LUMVEX_BUILD_DIR=build-bench ./setup.sh -DLUMVEX_BUILD_BENCH=ON -DLUMVEX_BUILD_TESTS=OFF
# An existing build-bench made without the benchmarks gets them now.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DLUMVEX_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target lumvex_bench lumvex_categorise_bench lumvex_exchange_bench $(grep -q '^LUMVEX_BUILD_UI:BOOL=ON' build-bench/CMakeCache.txt && echo lumvex_window_bench)

options=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
status=0
build-bench/bin/lumvex_bench "${options[@]}" "$@" || status=1
build-bench/bin/lumvex_categorise_bench "${options[@]}" "$@" || status=1
build-bench/bin/lumvex_exchange_bench "${options[@]}" "$@" || status=1
if [ -x build-bench/bin/lumvex_window_bench ]; then
  QT_QPA_PLATFORM=offscreen build-bench/bin/lumvex_window_bench "${options[@]}" "$@" || status=1
fi
exit $status
