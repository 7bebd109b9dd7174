#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, each from a copy of its seed corpus in a temporary
# folder (the repository is never written). A target passes when libFuzzer ends normally and
# leaves no crash, leak, timeout or out-of-memory input. Prints one line per target, then
# "fuzz: N passed, N failed". Usage: run_short.sh BUILD_DIR [SECONDS] [PARALLEL]
set -uo pipefail
build=$(cd "${1:?usage: run_short.sh BUILD_DIR [SECONDS] [PARALLEL]}" && pwd)
seconds=${2:-30}
parallel=${3:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
targets=(split_fields standard_statement custom_statement categorised ini_file calibration_samples learned_file learned_index rules
         ofx_statement qif_statement camt_statement)
work=$(mktemp -d "${TMPDIR:-/tmp}/lumvex-fuzz-short-XXXXXX")
trap 'rm -rf "$work"' EXIT
findings=$build/fuzz-findings

max_len_of() { [ "$1" = categorised ] && echo 1048576 || echo 65536; }

run_one() {
  local t=$1 dir=$work/$1
  mkdir -p "$dir/corpus" "$dir/artifacts"
  cp "$here/corpus/$t/"* "$dir/corpus/"
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=1 -max_len="$(max_len_of "$t")" \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus" > "$dir/log" 2>&1
  echo $? > "$dir/rc"
}

running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then wait -n; running=$((running - 1)); fi
done
wait

passed=0
failed=0
for t in "${targets[@]}"; do
  dir=$work/$t
  rc=$(cat "$dir/rc" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/log" | tail -1)
  if [ "$rc" -eq 0 ] && [ -z "$(ls -A "$dir/artifacts")" ]; then
    passed=$((passed + 1))
    echo "fuzz_$t: passed (${runs:-0} runs, $cov)"
  else
    failed=$((failed + 1))
    echo "fuzz_$t: FAILED (exit $rc)"
    grep -E 'ERROR|invariant broken|SUMMARY|Test unit written' "$dir/log" | head -20 | sed 's/^/    /'
    mkdir -p "$findings/$t"
    cp "$dir/artifacts/"* "$findings/$t/" 2>/dev/null && echo "    inputs kept in $findings/$t"
    cp "$dir/log" "$findings/$t/log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
