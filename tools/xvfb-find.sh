#!/usr/bin/env bash
# Drives the built program under Xvfb with the keyboard: finds a customer
# with F3 (accents typed plainly), sends it on and saves its sheet, then opens
# an estimate saved earlier and saves it again, and checks that the saved
# file grew by exactly those two blocks, the reopened one byte for byte.
#   tools/xvfb-find.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"
fixture="tests/fixtures/bidsheet/three_rows.txt"

. tools/xvfb-keys.sh
begin_xvfb_run "the find road"

# Four customers in Windows-1252, the third deleted; one estimate saved before.
data="$work/data/Tesk"
mkdir -p "$data"
{
  record 100 "Acme Builders" Smith Anna "12 Main St" Springfield IL 62701 "(217) 555-0100" ""
  record 200 $'Caf\xe9 Olund' $'M\xfcller' $'Zo\xeb' "4 Elm Rd" Boston MA 02108 "(617) 555-0200" ""
  record "*300" "Zoe Gone" Gone Zoe "" Boston MA "" "" ""
  record 400 "Brick & Co" Jones Bob "9 Oak Ave" Springfield MA 01101 "" ""
} >"$data/Customer.bid"
cp "$fixture" "$data/SaveTesk.txt"
printf '"Painting"\r\n' >"$data/JobTitle.bid"

export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C
"$tesk" >"$work/tesk.log" 2>&1 &
tesk_pid=$!

window "Customer Information Form"
keys F3                                  # Find Customer
window "Find Customer"
type_text "springfield"
keys Down Escape                         # Esc: nothing is taken
window "Customer Information Form"
keys F3
window "Find Customer"
type_text "zoe"                          # the accent typed plainly
keys Return
window "Customer Information Form"
keys Return                              # Enter presses Send: Zoë goes on
window "Bid WorkSheet"
keys alt+g                               # Go To Bid Sheet
window "BidSheet "
keys alt+s                               # Save To File: Zoë's empty sheet
window "File Saved"
keys Return
window "BidSheet "
keys alt+f o                             # File, Open Saved Estimate
window "Open Saved Estimate"
keys Down Return                         # newest first: the older estimate
window "BidSheet "
keys alt+s                               # saved again
window "File Saved"
keys Return
window "BidSheet "
exit_from_bid_sheet

saved="$data/SaveTesk.txt"
size=$(stat -c %s "$fixture")
cmp -s <(head -c "$size" "$saved") "$fixture" || fail "the estimate saved before was changed"
cmp -s <(tail -c "$size" "$saved") "$fixture" || fail "the reopened estimate was not saved again byte for byte"
middle=$(head -c "-$size" "$saved" | tail -c "+$((size + 1))")
grep -q $'^"Zo\xeb                 ","M\xfcller              ","' <<<"$middle" ||
  fail "the customer found is not the one saved: $middle"
[ "$(grep -c '"End of record"' "$saved")" -eq 3 ] || fail "SaveTesk.txt does not hold three blocks"
echo "keyboard find passed"
