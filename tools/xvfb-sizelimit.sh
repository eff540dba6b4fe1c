#!/usr/bin/env bash
# The built program under limits the system sets on a process, driven by the
# keyboard under Xvfb: a file-size limit (ulimit -f) that a store crosses
# must leave the customer file, JobTitle.bid and SaveTesk.txt as they were,
# with a message, and the program running on; an
# address-space limit (ulimit -v) must still let a small saved estimate open.
#   tools/xvfb-sizelimit.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"
five=tests/fixtures/customers/five.bid

. tools/xvfb-keys.sh
begin_xvfb_run "the size-limit cases"

data="$work/data/Tesk"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C

# The limit is set on the program alone, in the shell that becomes it.
start_tesk() { # ulimit option and value
  (
    ulimit "$1" "$2" || exit 99
    exec "$tesk"
  ) >"$work/tesk.log" 2>&1 &
  tesk_pid=$!
}

# Checks: each prints nothing and succeeds, or says what it found.
running() { kill -0 "$tesk_pid" 2>/dev/null || { echo "the program ended"; return 1; }; }
shows() { find_window "$1" 10 || { echo "no window '$1'"; return 1; }; }
# The box titled $1 is up over the window the store was made from. What it
# says (the cause, the file) is checked where the stores are tested in the
# test process itself (test_badinput's shortWriteSaysWhy).
box_up() { find_window "$1" 10 || { echo "no box '$1'"; return 1; }; }
# Enter closes the box, which leaves no other box behind.
box_closes() {
  keys Return
  ! find_window "$1" 2 || { echo "the box '$1' is still up"; return 1; }
}
unchanged() { # the data file $1 as the case left it before
  cmp -s "$data/$1" "$work/before/$1" ||
    { echo "$1 changed: $(stat -c %s "$data/$1") bytes, $(stat -c %s "$work/before/$1") before"; return 1; }
}

# run_case NAME LIMIT VALUE STEPS CHECKS: the program under ulimit LIMIT
# VALUE on the data files the case made in $data (kept in $work/before);
# STEPS and CHECKS are shell lines run in that order, every check is run.
run_case() {
  case_name=$1
  rm -rf "$work/before"
  cp -r "$data" "$work/before"
  start_tesk "$2" "$3"
  if ! find_window "Customer Information Form"; then
    failed_case "the customer form did not come up"
    stop_tesk
    return
  fi
  eval "$4"
  local check problem
  while IFS= read -r check; do
    [ -n "$check" ] || continue
    problem=$(eval "$check") || failed_case "$problem"
  done <<<"$5"
  stop_tesk
}
fresh_data() { # the first N customers of five.bid, the job title "Painting"
  rm -rf "$work/data"
  mkdir -p "$data"
  head -c $(($1 * 155)) "$five" >"$data/Customer.bid"
  printf '"Painting"\r\n' >"$data/JobTitle.bid"
}

# ulimit -f counts blocks of 1024 bytes in bash: 16 blocks are 16,384 bytes,
# which each file below reaches within one store.
limit=16

# 105 records take 16,275 bytes: the 106th crosses the limit part-way.
fresh_data 5
for _ in $(seq 20); do cat "$five"; done >>"$data/Customer.bid"
run_case "Save Record past the file-size limit" -f $limit \
  'keys alt+a; type_text Newco; keys alt+s' \
  'box_up Tesk
   box_closes Tesk
   unchanged Customer.bid
   running'

# 1,365 titles of 12 bytes take 16,380 bytes: "Roof" takes 8 more.
fresh_data 1
for i in $(seq 1 1365); do printf '"Job %04d"\r\n' "$i"; done >"$data/JobTitle.bid"
run_case "a job title past the file-size limit" -f $limit \
  'keys Return; find_window "Bid WorkSheet"; keys space; type_text Roof; keys Return' \
  'box_up Tesk
   box_closes Tesk
   unchanged JobTitle.bid
   running'

# 8,190 blank lines take 16,380 bytes: an estimate takes hundreds more.
fresh_data 1
for _ in $(seq 8190); do printf '\r\n'; done >"$data/SaveTesk.txt"
run_case "Save To File past the file-size limit" -f $limit \
  'keys Return; find_window "Bid WorkSheet"; keys alt+g; find_window "BidSheet "; keys alt+s' \
  'box_up "File Not Saved"
   box_closes "File Not Saved"
   unchanged SaveTesk.txt
   running'

# A small saved estimate opens within 600,000 KB of address space; reading
# it must not reserve the most the list can take.
fresh_data 1
cp tests/fixtures/bidsheet/three_rows.txt "$data/SaveTesk.txt"
run_case "Open Saved Estimate under an address-space limit" -v 600000 \
  'keys Return; find_window "Bid WorkSheet"; keys alt+g; find_window "BidSheet "; keys alt+f o' \
  'shows "Open Saved Estimate"
   running
   keys Return; shows "BidSheet "
   unchanged SaveTesk.txt
   running'

if ((failures)); then
  echo "size-limit cases: $failures failed"
  exit 1
fi
echo "size-limit cases passed"
