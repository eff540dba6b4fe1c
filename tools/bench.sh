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
status=0
if [ -x bench/startup/startup_bench.sh ]; then
  echo "== start-up"
  bench/startup/startup_bench.sh || status=$?
fi

# The Windows build's start-up under Wine, where Qt for Windows is already
# built (tools/windows/build-qt.sh takes hours, so it is never started here).
echo "== start-up under Wine"
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/+.*//')
windows_log=$(mktemp)
if [ ! -f "${TESK_CACHE:-$HOME/.cache/tesk}/qt-$qt_version-mingw64/.complete" ]; then
  echo "skipped: the start-up under Wine, since Qt for Windows is not built here (tools/windows/build-qt.sh)"
elif ! tools/windows/build.sh >"$windows_log" 2>&1; then
  echo "skipped: the start-up under Wine, since the Windows build could not be made ($(tail -n 1 "$windows_log"))"
else
  bench/startup/wine_startup_bench.sh || true
fi
rm -f "$windows_log"
exit "$status"
