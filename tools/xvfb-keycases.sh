#!/usr/bin/env bash
# Keyboard cases through the built program under Xvfb with real X key
# events: access keys, the menu bar's hold on Enter and Esc, the state box and
# the delete question. Each case starts the program afresh on a customer file,
# presses its keys and checks what the program stored or showed.
#   tools/xvfb-keycases.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"
customers=tests/fixtures/customers/five.bid

. tools/xvfb-keys.sh
begin_xvfb_run "the keyboard cases"

data="$work/data/Tesk"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C

start_tesk() {
  "$tesk" >"$work/tesk.log" 2>&1 &
  tesk_pid=$!
}

# The field of record n in the customer file, trailing blanks dropped.
declare -A offsets=([id]=0 [company]=10 [last]=30 [first]=50 [state]=115)
declare -A widths=([id]=10 [company]=20 [last]=20 [first]=20 [state]=2)
field() {
  tail -c +$((($1 - 1) * 155 + ${offsets[$2]} + 1)) "$data/Customer.bid" | head -c "${widths[$2]}" |
    sed 's/ *$//'
}

# Checks: each prints nothing and succeeds, or says what it found.
field_is() {
  local found
  found=$(field "$1" "$2")
  [ "$found" = "$3" ] || { echo "record $1 $2 is '$found', expected '$3'"; return 1; }
}
shows() { find_window "$1" 10 || { echo "no window '$1'"; return 1; }; }
never_shows() {
  ! find_window "$1" 2 || { echo "the window '$1' came up"; return 1; }
}
running() { kill -0 "$tesk_pid" 2>/dev/null || { echo "the program ended"; return 1; }; }
ended() {
  for _ in $(seq 50); do
    kill -0 "$tesk_pid" 2>/dev/null || { tesk_pid=""; return 0; }
    sleep 0.1
  done
  echo "the program is still running"
  return 1
}

# run_case NAME RECORDS STEPS CHECKS: the program on the first RECORDS
# customers of five.bid and the job title "Painting"; STEPS and CHECKS are
# shell lines run in that order, every check is run.
run_case() {
  case_name=$1
  rm -rf "$work/data"
  mkdir -p "$data"
  head -c $(($2 * 155)) "$customers" >"$data/Customer.bid"
  printf '"Painting"\r\n' >"$data/JobTitle.bid"
  start_tesk
  if ! find_window "Customer Information Form"; then
    failed_case "the customer form did not come up"
    stop_tesk
    return
  fi
  eval "$3"
  local check problem
  while IFS= read -r check; do
    [ -n "$check" ] || continue
    problem=$(eval "$check") || failed_case "$problem"
  done <<<"$4"
  stop_tesk
}

# At start-up the focus is in the company box, after its text.

# An Alt+letter whose command is disabled or absent types nothing.
run_case "Alt+U while Update is disabled after Add" 1 \
  'keys alt+a; type_text Baker; keys alt+u alt+s' \
  'field_is 2 company Baker'
run_case "Alt+S while Save is disabled at start-up" 1 \
  'keys Home alt+s alt+u' \
  'field_is 1 company "Acme Roofing"'
run_case "Alt with a letter no command has" 1 \
  'keys Home alt+q alt+shift+j alt+u' \
  'field_is 1 company "Acme Roofing"'
run_case "Alt+letter in the job title input box" 1 \
  'keys Return; find_window "Bid WorkSheet"; keys space; type_text Roof; keys alt+q Return' \
  'grep -q "^\"Roof\"" "$data/JobTitle.bid" || { echo "JobTitle.bid: $(tr "\r\n" "  " <"$data/JobTitle.bid")"; false; }'

# The state box stores the text as typed: no completion, no re-match when the
# focus leaves it.
for typed in N w il; do
  run_case "state typed as '$typed'" 1 \
    "keys Tab Tab Tab Tab Tab; type_text $typed; keys Tab alt+u" \
    "field_is 1 state $typed"
done

# While the menu bar is active, Enter and Esc are its own.
run_case "Esc after a menu leaves the menu bar, the next Esc ends" 1 \
  'keys alt+e Escape Escape' \
  'running
   keys Escape; ended'
run_case "Enter after a menu opens it, not Send" 1 \
  'keys alt+h Escape Return Escape Escape' \
  'never_shows "Bid WorkSheet"
   running
   keys Return; shows "Bid WorkSheet"'
run_case "Enter on the worksheet's Help entry opens it" 1 \
  'keys Return; find_window "Bid WorkSheet"; keys alt+e Escape Right Right Return' \
  'shows "Brief Bid Sheet Help"'

# Delete asks first, also when the ID begins with "*".
run_case "Delete after an ID starting with * asks first" 2 \
  'keys shift+Tab shift+Tab shift+Tab shift+Tab Home; type_text "*"; keys alt+u alt+d' \
  'shows Tesk
   keys Escape; field_is 1 id "*100"'

# A button's access key wins over a menu's with the same letter, at the first
# press; the menu is still reached through the menu bar.
run_case "Alt+F presses First Record on the customer form" 3 \
  'keys alt+n; keys alt+f Home; type_text Z; keys alt+u' \
  'field_is 1 company "ZAcme Roofing"
   field_is 2 company "Baker Homes"'
run_case "the File menu through the menu bar on the customer form" 1 \
  'keys alt+e Escape alt+f x' \
  'ended'
run_case "Alt+C on the bid sheet, twice" 1 \
  'keys ctrl+b; find_window "BidSheet "' \
  'keys alt+c; shows "Confirm Clear"
   keys Escape; shows "Action Cancelled"
   keys Return; find_window "BidSheet "; keys alt+c; shows "Confirm Clear"
   never_shows Calculator'

run_case "Alt, then C opens the calculator on the bid sheet" 1 \
  'keys ctrl+b; find_window "BidSheet "; keys alt; keys c' \
  'shows Calculator
   never_shows "Confirm Clear"'

if ((failures)); then
  echo "keyboard cases: $failures failed"
  exit 1
fi
echo "keyboard cases passed"
