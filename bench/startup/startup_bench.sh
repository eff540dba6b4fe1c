#!/usr/bin/env bash
# Start-up against a bare Qt window: launch to window mapped (ms) and peak
# memory (kB), median of N runs each, taken alternately, under Xvfb, in three
# cases, each against the same bare window reading the same data folder:
#   full      a customer file of 32,767 records, today's copy already made
#   empty     an empty data folder: the program's first window is the
#             "File is Empty!" box; the bare window then shows one plain
#             message box first (--box-when-empty: built over the window not
#             yet shown, its OK button without an icon, as the program's
#             boxes are), timed to the box mapped
#   first     the full file at the first start of the day: the daily copy
#             of the customer file is made at every run
# Goals: time at most 1.1 times the bare window's (1.05 in the empty case),
# peak memory at most 1.2. In the empty case the time against the bare
# window alone (no box, the window mapped) is shown beside it.
#   bench/startup/startup_bench.sh [N]          (N defaults to 15)
#   bench/startup/startup_bench.sh --instructions
# The second form counts instead the instructions each program runs until it
# asks for its first window to be mapped (one run of each under callgrind):
# a figure that stays the same from run to run, where the times on a shared
# machine can move by a tenth between runs; held to the same goals as the
# times.
# TESK and BARE name the two programs (defaults: build/tesk and
# build/bench/startup/bench_bare_window). BEFORE may name an earlier build of
# the program, measured in turn with the other two in the same run, so a
# change is seen against the same machine load; its figures are only shown.
# Also: cmake --build build --target bench_startup
# Exits 0 when every goal is met, 2 when one is missed, 1 when a run fails,
# and 77 (skipped) when Xvfb cannot be had.
set -uo pipefail
cd "$(dirname "$0")/../.."
count_instructions=false
if [ "${1:-}" = --instructions ]; then
  count_instructions=true
  shift
fi
runs="${1:-15}"
tesk="${TESK:-build/tesk}"
bare="${BARE:-build/bench/startup/bench_bare_window}"
before="${BEFORE:-}"
here="bench/startup"
settle=0.3   # seconds after the map, so the first paint counts in the peak
timeout=20

[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]"; exit 1; }
for program in "$tesk" "$bare" ${before:+"$before"}; do
  [ -x "$program" ] || { echo "$program is not built (cmake --build build)"; exit 1; }
done

# The launcher talks to the X server through libX11, which Qt's own X
# support already brings along.
needed="xvfb python3"
$count_instructions && needed="$needed valgrind"
if ! tools/install-missing.sh $needed >/dev/null 2>&1; then
  echo "skipped: the start-up benchmark needs ${needed// /, }, which could not be installed here"
  exit 77
fi

work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A full customer file: 32,767 records of 155 bytes, only record 1 live.
full_file="$work/Customer.bid"
python3 - "$full_file" <<'PY'
import sys
def record(n, live):
    return ((str(n) if live else "*" + str(n)).ljust(10) + " " * 145).encode("ascii")
with open(sys.argv[1], "wb") as f:
    f.write(record(1, True))
    f.write(b"".join(record(n, False) for n in range(2, 32768)))
PY
# Xvfb picks a free display itself, so that runs beside other X servers
# keep apart.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
number=$(head -n 1 "$work/display")
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/data" LANG=C LC_ALL=C
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

measure() { # title program [args...] -> "ms kB" on stdout
  local title="$1"
  shift
  local line
  line=$(python3 "$here/launch_to_window.py" "$title" "$settle" "$timeout" "$@") ||
    { echo "run failed: $* ($line)" >&2; exit 1; }
  echo "$line"
}
# Each case sets up its data folder before every run of either program. The
# folder's lock file stays from run to run, as it does between real starts;
# the empty folder has none, as at a first start.
prepare() { # case
  local data="$work/data/Tesk"
  case "$1" in
    full) mkdir -p "$data" && cp "$full_file" "$data/Customer.bid" ;;
    empty) rm -rf "$data" && mkdir -p "$data" ;;
    first) mkdir -p "$data" && cp "$full_file" "$data/Customer.bid" && rm -rf "$data/Backups" ;;
  esac
}
# The first window each program shows in a case, and the bare window's
# arguments for it.
first_title() { # case program
  if [ "$1" = empty ]; then
    echo "Empty File"
  elif [ "$2" = bare ]; then
    echo "Bare Window"
  else
    echo "Customer Information Form"
  fi
}
bare_arguments=(--exit-when-shown --box-when-empty)
goal() { [ "$1" = empty ] && echo 1.05 || echo 1.1; }

bare_run() { prepare "$1" && measure "$(first_title "$1" bare)" "$bare" "${bare_arguments[@]}"; }
# The bare window alone, shown at once whatever the file holds.
window_run() { prepare "$1" && measure "Bare Window" "$bare" --exit-when-shown; }
program_run() { # case program
  prepare "$1" && measure "$(first_title "$1" tesk)" "$2"
}
tesk_run() { program_run "$1" "$tesk"; }

median() { # column file
  sort -n -k"$1","$1" "$2" | awk -v c="$1" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Instructions until the first request to map a window, read from callgrind's
# first part, which it writes as that request is made.
instructions() { # title program [args...]
  local out="$work/callgrind.out"
  rm -f "$out" "$out".*
  python3 "$here/launch_to_window.py" "$1" "$settle" 120 \
    valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out" "${@:2}" \
    >/dev/null || { echo "run failed under callgrind: ${*:2}" >&2; exit 1; }
  awk '/^totals:/ { print $2 }' "$out.1"
}
if $count_instructions; then
  printf "instructions until the first window is asked to be mapped (callgrind)\n"
  status=0
  for case in full empty first; do
    prepare "$case" && bare_count=$(instructions "$(first_title "$case" bare)" "$bare" "${bare_arguments[@]}")
    prepare "$case" && tesk_count=$(instructions "$(first_title "$case" tesk)" "$tesk")
    awk -v c="$case" -v b="$bare_count" -v t="$tesk_count" -v g="$(goal "$case")" 'BEGIN {
      r = t / b
      printf "%-6s bare %6.1f M   tesk %6.1f M   ratio %.3fx (goal <= %sx) %s\n", c, b / 1e6, t / 1e6, r, g, r <= g ? "met" : "MISSED"
      exit r <= g ? 0 : 2
    }' || status=2
    if [ "$case" = empty ]; then
      prepare "$case" && window_count=$(instructions "Bare Window" "$bare" --exit-when-shown)
      awk -v w="$window_count" -v t="$tesk_count" 'BEGIN {
        printf "empty  beside it, the bare window alone %6.1f M   ratio %.3fx\n", w / 1e6, t / w
      }'
    fi
  done
  exit "$status"
fi

status=0
printf "runs each: %d (customer file: 32767 records, record 1 live)\n" "$runs"
for case in full empty first; do
  # One run of each first, not counted: it fills the file caches.
  bare_run "$case" >/dev/null
  tesk_run "$case" >/dev/null
  : >"$work/bare" && : >"$work/tesk" && : >"$work/before" && : >"$work/window"
  for ((i = 0; i < runs; i++)); do
    bare_run "$case" >>"$work/bare"
    tesk_run "$case" >>"$work/tesk"
    [ -n "$before" ] && program_run "$case" "$before" >>"$work/before"
    [ "$case" = empty ] && window_run "$case" >>"$work/window"
  done
  bare_ms=$(median 1 "$work/bare"); tesk_ms=$(median 1 "$work/tesk")
  if [ "$case" = empty ]; then
    awk -v wm="$(median 1 "$work/window")" -v tm="$tesk_ms" 'BEGIN {
      printf "empty  beside it, the bare window alone:  window %5.1f ms   tesk %7.1f ms   ratio %.2fx\n", wm, tm, tm / wm
    }'
  fi
  if [ -n "$before" ]; then
    awk -v c="$case" -v bm="$bare_ms" -v pm="$(median 1 "$work/before")" 'BEGIN {
      printf "%-6s before, launch to window mapped:  bare %7.1f ms   before %5.1f ms   ratio %.3fx\n", c, bm, pm, pm / bm
    }'
  fi
  bare_kb=$(median 2 "$work/bare"); tesk_kb=$(median 2 "$work/tesk")
  awk -v c="$case" -v bm="$bare_ms" -v tm="$tesk_ms" -v bk="$bare_kb" -v tk="$tesk_kb" -v g="$(goal "$case")" 'BEGIN {
    rt = tm / bm; rk = tk / bk
    printf "%-6s launch to window mapped, median:  bare %7.1f ms   tesk %7.1f ms   ratio %.3fx (goal <= %sx) %s\n", c, bm, tm, rt, g, rt <= g ? "met" : "MISSED"
    printf "%-6s peak memory (VmHWM), median:      bare %7d kB   tesk %7d kB   ratio %.2fx (goal <= 1.2x) %s\n", c, bk, tk, rk, rk <= 1.2 ? "met" : "MISSED"
    exit (rt <= g && rk <= 1.2) ? 0 : 2
  }' || status=2
done
exit "$status"
