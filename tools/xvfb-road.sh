#!/usr/bin/env bash
# Drives the built program under Xvfb with the keyboard, as a person would,
# through a short road (store two customers, price and send an item, total,
# save the sheet, clear it, open the estimate again, total and save it once
# more, exit), then checks the files it leaves.
#   tools/xvfb-road.sh [path/to/tesk]
# TESK_ROAD_LOCALE sets the regional formats (C by default) and
# TESK_ROAD_TOTAL the pattern the saved total must match in them.
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"

. tools/xvfb-keys.sh
begin_xvfb_run "the keyboard road"

# One job title, so the worksheet has something to price.
mkdir -p "$work/data/Tesk"
printf '"Painting"\r\n' >"$work/data/Tesk/JobTitle.bid"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL="${TESK_ROAD_LOCALE:-C}"
"$tesk" >"$work/tesk.log" 2>&1 &
tesk_pid=$!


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
price_item_and_total                     # Compute, Add, Go To Bid Sheet, Total
keys alt+s                               # Save To File
window "File Saved"
keys Return
window "BidSheet "
# Cleared, opened again and totalled, the estimate reads back as it was
# saved: the second save writes the same block, byte for byte.
keys alt+c                               # Clear Sheet
window "Confirm Clear"
keys alt+y
window "BidSheet "
keys alt+f o                             # File, Open Saved Estimate
window "Open Saved Estimate"
keys Return
window "BidSheet "
keys alt+t                               # Total Estimate: a row that does not read is refused
keys alt+s
window "File Saved"
keys Return
window "BidSheet "
exit_from_bid_sheet

data="$work/data/Tesk"
size=$(stat -c %s "$data/Customer.bid" 2>/dev/null || echo 0)
[ "$size" -eq 310 ] || fail "Customer.bid is $size bytes, expected two records (310)"
head -c 155 "$data/Customer.bid" | grep -q "Acme Builders" || fail "the first record is not Acme Builders"
grep -q '"Anna                ","Smith               "' "$data/SaveTesk.txt" || fail "SaveTesk.txt lacks the customer line"
grep -q '"1000","' "$data/SaveTesk.txt" || fail "SaveTesk.txt lacks the item row"
LC_ALL=C grep -aq '?' "$data/SaveTesk.txt" && fail "SaveTesk.txt holds a \"?\" for a character it could not write"
saved_size=$(stat -c %s "$data/SaveTesk.txt")
half=$((saved_size / 2))
cmp -s <(head -c "$half" "$data/SaveTesk.txt") <(tail -c "+$((half + 1))" "$data/SaveTesk.txt") ||
  fail "the estimate opened again was not saved as the same block: $(LC_ALL=C cat -v "$data/SaveTesk.txt")"
total="${TESK_ROAD_TOTAL:-\$0\.10}"
LC_ALL=C grep -aq "\"Total of Bid\",\"$total\"" "$data/SaveTesk.txt" || fail "SaveTesk.txt lacks the total $total"
echo "keyboard road passed"
