#!/usr/bin/env bash
# Builds Tesk and runs every benchmark; each prints its figures and whether
# its goal is met. Not part of the test run: timings belong here, not in tests.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
for bench in build/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  QT_QPA_PLATFORM=offscreen "$bench"
done
echo "== first openings under Xvfb"
bench/windows_bench.sh || true
if [ -x bench/startup/startup_bench.sh ]; then
  echo "== start-up"
  bench/startup/startup_bench.sh
fi
