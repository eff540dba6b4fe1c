#!/usr/bin/env bash
# Drives the built program under Xvfb with the keyboard: exports the
# customers through the customer form's File menu and the real file chooser,
# then, on a fresh start over an empty customer file, imports them back
# through the chooser and the preview, and checks that the customer file
# holds the same ten fields for every record.
#   tools/xvfb-csv.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"

. tools/xvfb-keys.sh
begin_xvfb_run "the spreadsheet road"

data="$work/data/Tesk"
mkdir -p "$data" "$work/home/Documents"
{
  record 100 "Acme, Builders" Smith Anna '12 "Main" St' Springfield IL 62701 "(217) 555-0100" ""
  record 200 $'Caf\xe9 Olund' $'M\xfcller' $'Zo\xeb' "4 Elm Rd" Boston MA 02108 "" "(617) 555-0201"
} >"$work/customers"
{
  cat "$work/customers"
  record "*300" "Gone Ltd" Gone Zoe "" Boston MA "" "" ""
} >"$data/Customer.bid"

export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/home/.config"
export QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C
start_tesk() {
  "$tesk" >>"$work/tesk.log" 2>&1 &
  tesk_pid=$!
}
exit_from_customer_form() { # Ctrl+X on the customer form ends the program at once
  keys ctrl+x
  for _ in $(seq 50); do kill -0 "$tesk_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$tesk_pid" 2>/dev/null && fail "the program did not end on Ctrl+X"
  tesk_pid=""
}

start_tesk
window "Customer Information Form"
keys alt f u                             # File, Export Customers (Alt+F is the button's)
window "Export Customers"
keys Return                              # the name offered, in the documents folder
window "Tesk"
keys Return
window "Customer Information Form"
exit_from_customer_form

csv="$work/home/Documents/Customers.csv"
[ -f "$csv" ] || fail "no Customers.csv in the documents folder"
head -c 3 "$csv" | cmp -s - <(printf '\xef\xbb\xbf') || fail "the export has no UTF-8 mark"
[ "$(grep -c $'\r$' "$csv")" -eq 3 ] || fail "the export does not hold a header and two rows: $(cat "$csv")"

: >"$data/Customer.bid"
start_tesk
window "Empty File"
keys Return
window "Customer Information Form"
keys alt f i                             # File, Import Customers
window "Import Customers"
type_text "Customers.csv"
keys Return
sleep 0.5
window "Import Customers"                # the preview
keys Return                              # OK
window "Tesk"
keys Return
window "Customer Information Form"
exit_from_customer_form

cmp -s "$data/Customer.bid" "$work/customers" ||
  fail "the imported customer file differs from the exported one: $(od -c "$data/Customer.bid" | head)"
echo "spreadsheet road passed"
