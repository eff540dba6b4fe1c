#!/usr/bin/env bash
# Kills the built program with SIGKILL at steps of a 40-row bid sheet, each
# time on a fresh start over the same data folder, and checks that the next
# start brings the sheet back as it stood: after the 40 Adds and a Total,
# after a Delete, after Clear Sheet (nothing to bring back) and after Open
# Saved Estimate. The sheet brought back is read through Save To File and its
# block compared with the one saved before the kill; a saved sheet asks
# nothing.
#   tools/xvfb-recovery.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"

. tools/xvfb-keys.sh
begin_xvfb_run "the recovery road"

data="$work/data/Tesk"
mkdir -p "$data"
printf '"Painting"\r\n' >"$data/JobTitle.bid"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C

start_tesk() {
  "$tesk" >>"$work/tesk.log" 2>&1 &
  tesk_pid=$!
}
# The keys are sent without waiting for the program, so before the kill the
# recovery file is given time to take the last change: it must have held
# still for half a second (five seconds at most). What is checked after the
# kill is that the change, once made, survives it.
settle() {
  local last="" now _
  for _ in $(seq 50); do
    now=$(stat -c '%s %Y' "$data/Recovery.txt" 2>/dev/null)
    [ -n "$now" ] && [ "$now" = "$last" ] && return
    last=$now
    sleep 0.5
  done
}
kill_tesk() {
  settle
  kill -9 "$tesk_pid"
  wait "$tesk_pid" 2>/dev/null
  tesk_pid=""
}
# The blocks of SaveTesk.txt, one file each, in the order saved.
block() { # N: prints the Nth block (from 1)
  awk -v n="$1" 'BEGIN { RS = "\"End of record\"\r\n\r\n\r\n"; ORS = RS } NR == n' "$data/SaveTesk.txt"
}
blocks() { grep -ac '"End of record"' "$data/SaveTesk.txt" 2>/dev/null || echo 0; }
rows_in() { # block N: its item rows
  block "$1" | grep -ac '^"1000",'
}
save_sheet() {
  keys alt+s
  window "File Saved"
  keys Return
  window "BidSheet "
}
# The customer form's Send hands the customer over, which loads the bid
# sheet: the first one of a run asks about the sheet the last run left.
send_and_bring_back() {
  window "Customer Information Form"
  keys Return
  window "Tesk"
  keys Return # Yes is the default
  window "Bid WorkSheet"
  keys alt+g
  window "BidSheet "
}
no_question_on_send() {
  window "Customer Information Form"
  keys Return
  window "Bid WorkSheet"
  xdotool search --onlyvisible --name '^Tesk$' >/dev/null 2>&1 && fail "a question was asked"
  keys alt+g
  window "BidSheet "
}

# 1. A customer stored and sent, 40 rows priced one by one and totalled.
start_tesk
window "Empty File"
keys Return
window "Customer Information Form"
type_text "Acme Builders"; keys Tab; type_text "Smith"; keys Tab; type_text "Anna"
keys alt+u
keys Return
window "Bid WorkSheet"
# Each Add clears the worksheet; coming back to it picks the item again.
# Each step waits for its window, so no key reaches a window still on its
# way, however busy the machine.
for n in $(seq 40); do
  window "Bid WorkSheet"
  xdotool key --delay 40 alt+t alt+a alt+g
  window "BidSheet "
  [ "$n" -lt 40 ] && keys alt+b
done
window "BidSheet "
keys alt+t
kill_tesk

# 2. Brought back: saved, its block has the 40 rows, the names and the total.
start_tesk
send_and_bring_back
save_sheet
[ "$(blocks)" -eq 1 ] || fail "Save To File wrote $(blocks) blocks"
[ "$(rows_in 1)" -eq 40 ] || fail "the sheet brought back holds $(rows_in 1) rows, not 40"
block 1 | grep -aq '"Anna                ","Smith               "' || fail "the names did not come back"
block 1 | grep -aq '"Total of Bid","\$4\.00"' || fail "the total did not come back: $(block 1 | tail -n 5)"
# Then a row deleted (all are alike: one in the middle of the list, clicked).
id=$(xdotool search --onlyvisible --name '^BidSheet $' | head -n 1)
xdotool mousemove --window "$id" 30 200 click 1
sleep 0.3
keys alt+d
window "Tesk"
keys Return # OK: deleted, and the sheet totalled again
window "BidSheet "
kill_tesk

# 3. The Delete brought back: 39 rows and their total. Then Clear Sheet.
start_tesk
send_and_bring_back
save_sheet
[ "$(rows_in 2)" -eq 39 ] || fail "after a Delete and a kill the sheet holds $(rows_in 2) rows, not 39"
block 2 | grep -aq '"Total of Bid","\$3\.90"' || fail "the total after the Delete did not come back: $(block 2 | tail -n 5)"
keys alt+c
window "Confirm Clear"
keys alt+y
window "BidSheet "
kill_tesk

# 4. Cleared: nothing to bring back. Then Open Saved Estimate (the newest,
# 39 rows), and killed.
start_tesk
no_question_on_send
keys alt+f o
window "Open Saved Estimate"
keys Return
window "BidSheet "
kill_tesk

# 5. The estimate opened comes back, and saves as the same block.
start_tesk
send_and_bring_back
save_sheet
[ "$(blocks)" -eq 3 ] || fail "Save To File wrote $(blocks) blocks, not 3"
cmp -s <(block 3) <(block 2) || fail "the estimate opened before the kill came back otherwise:
$(block 3 | LC_ALL=C cat -v | head -n 8)"
kill_tesk

# 6. Saved: the next start asks nothing.
start_tesk
no_question_on_send
exit_from_bid_sheet
[ -s "$data/Recovery.txt" ] || fail "no Recovery.txt in the data folder"
echo "recovery road passed"
