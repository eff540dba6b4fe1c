#!/usr/bin/env bash
# Drives the built program under Xvfb with the keyboard, as a person would,
# through a short road (store two customers, price and send an item, total,
# save the sheet, exit), then checks the files it leaves.
#   tools/xvfb-road.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"

source tools/xvfb-session.sh

# One job title, so the worksheet has something to price.
mkdir -p "$data"
printf '"Painting"\r\n' >"$data/JobTitle.bid"
start_tesk

fail() {
  echo "keyboard road failed: $*"
  session_report
  exit 1
}
window() { find_window "$1" || fail "no window '$1'"; }

window "Empty File"
keys Return
window "Customer Information Form"
# The focus starts in the company box; Tab walks the tab order.
type_text "Acme Builders"; keys Tab; type_text "Smith"; keys Tab; type_text "Anna"
keys Tab; type_text "12 Main St"; keys Tab; type_text "Springfield"
keys alt+u                               # Update Info stores the first customer
keys alt+a                               # Add New Record: the next ID
type_text "Brick & Co"; keys Tab; type_text "Jones"; keys Tab; type_text "Bob"
keys alt+s                               # Save Record
keys alt+p                               # Previous Record: Acme Builders again
keys Return                              # Enter presses Send
window "Bid WorkSheet"
keys alt+t                               # Compute Total
keys alt+a                               # Add to Bid Sheet
keys alt+g                               # Go To Bid Sheet
window "BidSheet "
keys alt+t                               # Total Estimate
keys alt+s                               # Save To File
window "File Saved"
keys Return
window "BidSheet "
keys ctrl+x                              # Exit Program
tesk_ended || fail "the program did not end on Ctrl+X"

size=$(stat -c %s "$data/Customer.bid" 2>/dev/null || echo 0)
[ "$size" -eq 310 ] || fail "Customer.bid is $size bytes, expected two records (310)"
head -c 155 "$data/Customer.bid" | grep -q "Acme Builders" || fail "the first record is not Acme Builders"
grep -q '"Anna                ","Smith               "' "$data/SaveTesk.txt" || fail "SaveTesk.txt lacks the customer line"
grep -q '"1000","' "$data/SaveTesk.txt" || fail "SaveTesk.txt lacks the item row"
grep -q '"Total of Bid","\$0.10"' "$data/SaveTesk.txt" || fail "SaveTesk.txt lacks the total"
echo "keyboard road passed"
