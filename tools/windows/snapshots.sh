#!/usr/bin/env bash
# Runs the Windows build's Tesk.exe under Wine, in a Wine prefix and an Xvfb
# display of its own, through its windows by the keyboard, and keeps a picture
# of each as shown: the customer form, its help text, the worksheet and its
# help, the bid sheet with an item, a message box and the box that asks before
# clearing. On the way it prints the customer sheet and the estimate (with no
# printer, each is saved as a PDF) and checks that each PDF embeds the two
# narrow faces it prints in, Liberation Sans Narrow Bold and Bold Italic, and
# no other (the PDFs and their pdffonts lists are kept beside the pictures).
#   tools/windows/snapshots.sh [FOLDER]     (build-windows/snapshots by default)
# TESK names another build of the program (build-windows/Tesk.exe by default).
# Builds the Windows program first when it is not built. Exits 77 with one
# line saying why when Wine or the tools cannot be had (under CI, a failure).
set -uo pipefail
cd "$(dirname "$0")/../.."
out="${1:-build-windows/snapshots}"
tesk="${TESK:-build-windows/Tesk.exe}"

skip() {
  if [ -n "${CI:-}" ]; then
    echo "failed: the snapshots under Wine cannot be taken, since $* (a skip is a failure under CI)"
    exit 1
  fi
  echo "skipped: the snapshots under Wine, since $*"
  exit 77
}
tools/install-missing.sh wine wine64 xvfb xdotool imagemagick poppler-utils >/dev/null 2>&1 ||
  skip "Wine, Xvfb, xdotool, ImageMagick or poppler-utils could not be installed"
[ -x build-windows/wine-run.sh ] && [ -f "$tesk" ] || tools/windows/build.sh >/dev/null ||
  skip "the Windows program could not be built"

. tools/xvfb-keys.sh
fail_heading="the snapshots under Wine"
work=$(mktemp -d)
tesk_pid=""
cleanup() {
  [ -n "${tesk_pid:-}" ] && kill "$tesk_pid" 2>/dev/null
  stop_wine
  rm -rf "$work"
}
trap cleanup EXIT
. tools/windows/wine-prefix.sh
start_wine

appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$appdata" ] || fail "the prefix has no APPDATA"
data="$appdata/Tesk"
mkdir -p "$data" "$out"
rm -f "$out"/*.png "$out"/*.txt "$out"/*.pdf
cp tests/fixtures/road/Customer.bid "$data/Customer.bid"
printf '"Painting"\r\n' >"$data/JobTitle.bid"
# The worksheet's help shows the data folder's help file.
cp help/helpfile.rtf "$data/Workhelp.txt"

build-windows/wine-run.sh "$tesk" >"$work/tesk.log" 2>&1 &
tesk_pid=$!

# A picture of the window with this exact title, as the display shows it.
snap() { # title file
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1) || fail "no window '$1'"
  sleep 1
  import -window "$id" "$out/$2.png" 2>/dev/null || fail "no picture of '$1'"
  echo "$out/$2.png: $1"
}
# Types the answer to the prompt shown (over what an earlier print left in it)
# and waits for the prompt to go, so the next answer goes to the next prompt.
answer() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tesk$' | head -n 1) || fail "no prompt"
  xdotool windowfocus --sync "$id"
  sleep 0.3
  keys ctrl+a
  type_text "$1"
  keys Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Tesk$' 2>/dev/null | grep -qx "$id" || break
    sleep 0.1
  done
}

window "Customer Information Form"
snap "Customer Information Form" customer-form
keys ctrl+h
window "Help Text File"
snap "Help Text File" help-text
keys Escape
window "Customer Information Form"
keys ctrl+p                              # Print Customer Information
answer "Sample Contracting"
window "File Printing."                  # saved as a PDF: there is no printer
snap "File Printing." message-box
keys Return
window "Customer Information Form"
keys Return                              # Send This Customer Information
window "Bid WorkSheet"
snap "Bid WorkSheet" worksheet
keys alt+e Escape Right Right Return     # Help
window "Brief Bid Sheet Help"
snap "Brief Bid Sheet Help" worksheet-help
keys Escape
window "Bid WorkSheet"
price_item_and_total                     # Compute, Add, Go To Bid Sheet, Total
snap "BidSheet " bid-sheet
keys alt+p                               # Print Estimate
answer "Sample Contracting"; answer "1 Trade Way"; answer "Springfield, IL, 62701"
answer "(217) 555-0100"
window "File Printing"
keys Return
window "BidSheet "
keys alt+c                               # Clear Sheet asks first
window "Confirm Clear"
snap "Confirm Clear" confirm-box
keys Escape                              # No: the sheet stays, and the program says so
window "Action Cancelled"
keys Return
window "BidSheet "
exit_from_bid_sheet

# Each print-out embeds the bold and the bold italic narrow face, each as a
# face of its own: where both were taken for one, every line prints in it.
status=0
expected="LiberationSansNarrow-Bold yes
LiberationSansNarrow-BoldItalic yes"
for printout in Customer Estimate; do
  pdfs=("$data"/Printouts/"$printout"*.pdf)
  [ -f "${pdfs[0]}" ] || fail "no PDF of the $printout print-out in $data/Printouts"
  cp "${pdfs[0]}" "$out/$printout.pdf"
  pdffonts "${pdfs[0]}" >"$out/$printout-pdffonts.txt"
  faces=$(tail -n +3 "$out/$printout-pdffonts.txt" | awk '{ print $1 " " $(NF-4) }' | sed 's/^[A-Z]\{6\}+//' | sort)
  if [ "$faces" != "$expected" ]; then
    printf 'the %s print-out embeds:\n%s\nwhere it should embed:\n%s\n' "$printout" "$faces" "$expected"
    status=1
  fi
done
[ $status = 0 ] && echo "snapshots under Wine: both print-outs embed the bold and bold italic narrow faces"
exit $status
