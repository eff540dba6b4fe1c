#!/usr/bin/env bash
# Start-up of the Windows build under Wine against a bare Qt window built the
# same way: launch to the first window mapped (ms), N runs of each taken
# alternately in one Wine prefix and one Xvfb display of this script's own,
# printing the least, the median and the most of each and the ratio of the
# medians. Wine is no Windows, so the figures are only shown, held to no goal;
# the ratio is the figure to watch.
#   bench/startup/wine_startup_bench.sh [N]          (N defaults to 15)
# TESK and BARE name the two programs (defaults: build-windows/Tesk.exe and
# build-windows/bench_bare_window.exe, as tools/windows/build.sh makes them).
# Both read the same customer file of 32,767 records (only record 1 live) in
# the program's data folder, today's copy of it already made, as in the
# "full" case of startup_bench.sh; Tesk.exe is timed to its customer form.
# Also: cmake --build build-windows --target bench_startup
# Exits 0 when every run showed its window, 1 when a run fails, and 77
# (skipped) when Wine or Xvfb cannot be had.
set -uo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-15}"
tesk="${TESK:-build-windows/Tesk.exe}"
bare="${BARE:-build-windows/bench_bare_window.exe}"
here="bench/startup"
settle=0.3   # seconds after the map, as in startup_bench.sh
timeout=60   # Wine's first start in a prefix can take a while

[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]"; exit 1; }
skip() {
  echo "skipped: the start-up benchmark under Wine, since $*"
  exit 77
}
tools/install-missing.sh wine wine64 xvfb python3 >/dev/null 2>&1 ||
  skip "Wine or Xvfb could not be installed"
for program in "$tesk" "$bare"; do
  [ -f "$program" ] || { echo "$program is not built (tools/windows/build.sh)"; exit 1; }
done
# Wine is given whole paths, whatever folder it is started from.
tesk=$(realpath "$tesk") bare=$(realpath "$bare")

work=$(mktemp -d)
cleanup() {
  [ -n "${keeper_pid:-}" ] && kill "$keeper_pid" 2>/dev/null
  stop_wine
  rm -rf "$work"
}
trap cleanup EXIT

# The prefix and display as tools/windows/test.sh sets them up.
. tools/windows/wine-prefix.sh
start_wine

# On Windows the system's own processes are running when a program starts;
# under Wine they end with the last program. One idle program keeps them,
# and the server, running through all the runs, so neither program pays for
# starting them.
mkfifo "$work/keep"
wine cmd /c pause <"$work/keep" >/dev/null 2>&1 &
keeper_pid=$!
exec 4>"$work/keep"

# The program's data folder, %APPDATA%\Tesk\, on the Linux side.
appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
data="$(winepath -u "$appdata" 2>/dev/null)/Tesk"
[ "$data" != /Tesk ] || { echo "the prefix's %APPDATA% was not found"; exit 1; }
mkdir -p "$data"
python3 - "$work/Customer.bid" <<'PY'
import sys
def record(n, live):
    return ((str(n) if live else "*" + str(n)).ljust(10) + " " * 145).encode("ascii")
with open(sys.argv[1], "wb") as f:
    f.write(record(1, True))
    f.write(b"".join(record(n, False) for n in range(2, 32768)))
PY

measure() { # title program [args...] -> milliseconds on stdout
  local title="$1"
  shift
  cp "$work/Customer.bid" "$data/Customer.bid"
  local line
  line=$(python3 "$here/launch_to_window.py" "$title" "$settle" "$timeout" wine "$@") ||
    { echo "run failed: wine $* ($line)" >&2; exit 1; }
  # Peak memory is left out: under Wine it is the loader's as much as the program's.
  echo "${line%% *}"
}
# Both show one window and read the same customer file: the bare window
# quits after its first paint, the program is ended once its form is shown.
bare_run() { measure "Bare Window" "$bare" --exit-when-shown; }
tesk_run() { measure "Customer Information Form" "$tesk"; }

# Least, median and most of a file of numbers, one a line.
spread() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f\n", v[1], m, v[NR]
  }'
}

# One run of each first, not counted: it fills the file caches and the
# prefix's own, and the program makes today's copy of the customer file.
bare_run >/dev/null || exit 1
tesk_run >/dev/null || exit 1
: >"$work/bare" && : >"$work/tesk"
for ((i = 0; i < runs; i++)); do
  bare_run >>"$work/bare" || exit 1
  tesk_run >>"$work/tesk" || exit 1
done

printf "runs each: %d, alternately, under %s in a warmed private prefix (customer file: 32767 records, record 1 live)\n" \
  "$runs" "$(wine --version 2>/dev/null)"
echo "baseline: $(basename "$bare"), plain Qt Widgets built as $(basename "$tesk") is, shows one window" \
  "(the customer form's kinds of controls, the customer file's first ID) and quits on its first paint"
read -r bare_min bare_med bare_max < <(spread "$work/bare")
read -r tesk_min tesk_med tesk_max < <(spread "$work/tesk")
awk -v bl="$bare_min" -v bm="$bare_med" -v bh="$bare_max" -v tl="$tesk_min" -v tm="$tesk_med" -v th="$tesk_max" 'BEGIN {
  printf "launch to window mapped:  bare  min %7.1f  median %7.1f  max %7.1f ms\n", bl, bm, bh
  printf "                          tesk  min %7.1f  median %7.1f  max %7.1f ms (to the customer form)\n", tl, tm, th
  printf "ratio of medians, tesk / bare: %.2fx (%+.1f ms; under Wine, held to no goal: Wine is no Windows)\n", tm / bm, tm - bm
}'
