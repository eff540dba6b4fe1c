#!/usr/bin/env bash
# Runs bench_windows on the X platform under a private Xvfb display: the
# first opening of every window, command to end of first paint, and the
# listing windows over full files (Find Customer at 32,767 records, Open
# Saved Estimate at 10,000 estimates, a 32,767-row estimate taken into the
# bid sheet), each beside its baselines, the first program's figure beside
# the median of all.
#   bench/windows_bench.sh [ROUNDS]
# Exits as bench_windows does, or 77 (skipped) when Xvfb cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
bench="${BENCH:-build/bench/bench_windows}"
[ -x "$bench" ] || { echo "$bench is not built (cmake --build build)"; exit 1; }
if ! tools/install-missing.sh xvfb xauth >/dev/null 2>&1; then
  echo "skipped: the window benchmark needs xvfb, which could not be installed here"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C \
  xvfb-run -a -s "-screen 0 1024x768x24" "$bench" "$@" 2> >(grep -v "^QStandardPaths" >&2)
