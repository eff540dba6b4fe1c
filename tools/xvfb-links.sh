#!/usr/bin/env bash
# The data-folder lock and links planted in the data folder, through the built
# program under Xvfb, a case each on a freshly started program: where no lock
# file can be made the running copy holds the customer file, so a second copy
# still ends; and no file the program makes lands where a link leads, nor
# does its clearing up remove anything there.
#   tools/xvfb-links.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"
customers=tests/fixtures/customers/five.bid

. tools/xvfb-keys.sh
begin_xvfb_run "the lock and link cases"

data="$work/data/Tesk"
outside="$work/outside"
# No print server: every print-out goes to Printouts as a PDF.
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C CUPS_SERVER="$work/no-cups.sock"

second_pid=""
start_tesk() {
  "$tesk" >"$work/tesk.log" 2>&1 &
  tesk_pid=$!
}
stop_tesk() {
  for pid in "$tesk_pid" "$second_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  tesk_pid=""
  second_pid=""
}

# Checks: each prints nothing and succeeds, or says what it found.
shows() { find_window "$1" 10 || { echo "no window '$1'"; return 1; }; }
running() { kill -0 "$tesk_pid" 2>/dev/null || { echo "the first copy ended"; return 1; }; }
customers_unchanged() {
  cmp -s "$data/Customer.bid" "$customers" || { echo "Customer.bid changed"; return 1; }
}
nothing_outside() {
  local found
  found=$(find "$outside" -mindepth 1 -path "$outside/kept" -prune -o ! -type d -print 2>/dev/null)
  [ -z "$found" ] || { echo "made outside the data folder: $found"; return 1; }
}
kept_outside() { # COUNT: the files planted outside are all still there
  local count
  count=$(find "$outside/kept" -type f | wc -l)
  [ "$count" -eq "$1" ] || { echo "$count of the $1 files outside are left"; return 1; }
}
# A second copy on the same folder says it is already running (a box over no
# window of its own) and ends once the box is answered.
second_copy_ends() {
  "$tesk" >"$work/second.log" 2>&1 &
  second_pid=$!
  find_window Tesk 20 || { echo "the second copy showed no box"; cat "$work/second.log"; return 1; }
  xdotool key Return
  for _ in $(seq 50); do
    kill -0 "$second_pid" 2>/dev/null || { second_pid=""; return 0; }
    sleep 0.1
  done
  echo "the second copy is still running"
  return 1
}
pdf_inside() {
  local found
  for _ in $(seq 100); do
    found=$(find "$data/Printouts" -maxdepth 1 -type f -name 'Customer *.pdf' 2>/dev/null)
    [ -n "$found" ] && return 0
    sleep 0.1
  done
  echo "no PDF in Printouts"
  return 1
}
print_customer() {
  keys ctrl+p
  find_window Tesk 10 && type_text "Planted Links" && keys Return
  sleep 1
}

# run_case NAME SETUP STEPS CHECKS: the program on five.bid after the shell
# lines of SETUP planted what the case needs; STEPS and CHECKS are run in that
# order, every check is run.
run_case() {
  case_name=$1
  rm -rf "$work/data" "$outside"
  mkdir -p "$data" "$outside/kept"
  cp "$customers" "$data/Customer.bid"
  eval "$2"
  start_tesk
  if ! find_window "Customer Information Form"; then
    failed_case "the customer form did not come up"
    stop_tesk
    return
  fi
  sleep 0.5
  eval "$3"
  local check problem
  while IFS= read -r check; do
    [ -n "$check" ] || continue
    problem=$(eval "$check") || failed_case "$problem"
  done <<<"$4"
  stop_tesk
}

# No lock file can be made: the first copy holds the customer file instead.
run_case "a folder in place of Tesk.lock" 'mkdir "$data/Tesk.lock"' '' \
  'second_copy_ends
running
customers_unchanged'
run_case "a pipe in place of Tesk.lock" 'mkfifo "$data/Tesk.lock"' '' \
  'second_copy_ends
running
customers_unchanged'
run_case "a link leading nowhere in place of Tesk.lock" \
  'ln -s "$outside/planted.lock" "$data/Tesk.lock"' '' \
  'second_copy_ends
running
nothing_outside
[ -L "$data/Tesk.lock" ] || echo "the link is gone"'

# The day's copy is never made where a link leads, and the ten-copy pruning
# never reaches through a link.
run_case "a link leading nowhere at the day's backup name" \
  'mkdir "$data/Backups"; ln -s "$outside/copy.bid" "$data/Backups/Customer $(date +%F).bid"' \
  'shows Tesk || true' \
  'nothing_outside
[ -L "$data/Backups/Customer $(date +%F).bid" ] || echo "the link is gone"
running'
run_case "Backups is a link to another folder" \
  'for day in $(seq -w 1 12); do printf old >"$outside/kept/Customer 2020-01-$day.bid"; done
ln -s "$outside/kept" "$data/Backups"' \
  'shows Tesk || true' \
  'kept_outside 12
nothing_outside
running'

# A print-out with no printer: a PDF in Printouts, never where a link leads.
run_case "links leading nowhere at the PDF names" \
  'mkdir "$data/Printouts"
for second in $(seq 0 40); do
  ln -s "$outside/planted $second.pdf" "$data/Printouts/Customer $(date -d "+$second seconds" "+%F %H.%M.%S").pdf"
done' \
  'print_customer' \
  'pdf_inside
nothing_outside'
run_case "Printouts is a link to another folder" \
  'ln -s "$outside/kept" "$data/Printouts"' \
  'print_customer' \
  'kept_outside 0
nothing_outside
running'

if [ "$failures" -gt 0 ]; then
  echo "$failures lock and link cases failed"
  exit 1
fi
echo "the lock and link cases passed"
