#!/usr/bin/env bash
# Drives the built program's two listing boxes and its help windows under
# Xvfb with real mouse and key events: a double click on a damaged estimate
# opens nothing, the boxes' Cancel and Open buttons, the estimates' find box,
# and Esc on both help windows.
#   tools/xvfb-lists.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"
fixture="tests/fixtures/bidsheet/three_rows.txt"

. tools/xvfb-keys.sh
begin_xvfb_run "the listing boxes"

data="$work/data/Tesk"
mkdir -p "$data"
{
  record 100 "Acme Builders" Smith Anna "12 Main St" Springfield IL 62701 "(217) 555-0100" ""
  record 200 $'Caf\xe9 Olund' $'M\xfcller' $'Zo\xeb' "4 Elm Rd" Boston MA 02108 "(617) 555-0200" ""
} >"$data/Customer.bid"
# Oldest first: twenty damaged estimates (the end line cut short), then the
# one that opens, which the list shows first and selects.
for _ in $(seq 20); do
  sed 's/^"End of record"\r$/"End of recor"\r/' "$fixture"
done >"$data/SaveTesk.txt"
cat "$fixture" >>"$data/SaveTesk.txt"
printf '"Painting"\r\n' >"$data/JobTitle.bid"
saved="$data/SaveTesk.txt"
before=$(stat -c %s "$saved")

export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C
"$tesk" >"$work/tesk.log" 2>&1 &
tesk_pid=$!

visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Clicks (or double-clicks, with 2) at x,y inside the window of that title.
click_in() { # title x y [clicks]
  local id
  id=$(visible "$1")
  [ -n "$id" ] || fail "no window '$1' to click in"
  xdotool mousemove --window "$id" "$2" "$3" click --repeat "${4:-1}" --delay 120 1
  sleep 0.5
}
gone() { # title: waits a while for the window to go
  for _ in $(seq 30); do [ -z "$(visible "$1")" ] && return 0; sleep 0.1; done
  return 1
}
open_list() {
  keys alt+f o                           # File, Open Saved Estimate
  window "Open Saved Estimate"           # first the damage warning, then the list
  keys Return
  sleep 0.5
  window "Open Saved Estimate"
}

# Help Text File (Ctrl+H) goes on Esc, and the customer form stays.
window "Customer Information Form"
keys ctrl+h
window "Help Text File"
keys Escape
gone "Help Text File" || fail "Esc did not put Help Text File away"
kill -0 "$tesk_pid" 2>/dev/null || fail "Esc on Help Text File ended the program"

# Find Customer: Cancel takes nothing.
window "Customer Information Form"
keys F3
window "Find Customer"
type_text "zoe"
click_in "Find Customer" 591 308          # Cancel, 551,296 81 x 25
gone "Find Customer" || fail "Cancel did not put Find Customer away"
window "Customer Information Form"
keys Return                              # Send: Anna, the current record
window "Bid WorkSheet"

# Brief Bid Sheet Help (the worksheet's Help) goes on Esc.
keys alt+e Escape Right Right Return
window "Brief Bid Sheet Help"
keys Escape
gone "Brief Bid Sheet Help" || fail "Esc did not put Brief Bid Sheet Help away"
window "Bid WorkSheet"
keys alt+g
window "BidSheet "

# A double click on a damaged row, well below the first row, opens nothing.
open_list
click_in "Open Saved Estimate" 280 200 2
[ -n "$(visible "Open Saved Estimate")" ] ||
  fail "a double click on a damaged estimate put the list away"
click_in "Open Saved Estimate" 511 268    # Cancel, 471,256 81 x 25
gone "Open Saved Estimate" || fail "Cancel did not put Open Saved Estimate away"
window "BidSheet "
keys alt+s                               # the sheet is still empty: saved so
window "File Saved"
keys Return
window "BidSheet "
[ "$(tail -c +$((before + 1)) "$saved" | grep -c '"1000",')" -eq 0 ] ||
  fail "the double click or Cancel filled the sheet with an estimate"
grown=$(stat -c %s "$saved")

# The find box narrows the list to the one estimate, and Open takes it.
open_list
type_text "ortiz 1,287"
click_in "Open Saved Estimate" 422 268    # Open, 382,256 81 x 25
gone "Open Saved Estimate" || fail "Open did not take the estimate"
window "BidSheet "
keys alt+s
window "File Saved"
keys Return
window "BidSheet "
exit_from_bid_sheet

cmp -s <(tail -c +$((grown + 1)) "$saved") "$fixture" ||
  fail "the estimate opened with Open was not saved again byte for byte"
echo "listing boxes passed"
