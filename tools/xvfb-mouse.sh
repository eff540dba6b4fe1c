#!/usr/bin/env bash
# Mouse edits through the built program under Xvfb with real X pointer
# events: a click to the right of a field's text, in each of Text1(1) to
# Text1(8), types after the text and not after the blanks that pad the field
# as the file holds it; text typed after the padding (End) closes it up; a
# character the customer file cannot hold stores nothing and says so; the
# Exit button and Ctrl+X in a box end the program.
#   tools/xvfb-mouse.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"

. tools/xvfb-keys.sh
begin_xvfb_run "the mouse edits"

data="$work/data/Tesk"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C

customer() { record 100 "Acme Roofing" Smith Anna "12 Main St" Paris TX 75460 555-0100 ""; }

declare -A offsets=([id]=0 [company]=10 [last]=30 [first]=50 [address]=70 [city]=100
  [state]=115 [zip]=117 [phone]=127 [fax]=141)
declare -A widths=([id]=10 [company]=20 [last]=20 [first]=20 [address]=30 [city]=15
  [state]=2 [zip]=10 [phone]=14 [fax]=14)
field() { # the field of record 1, trailing blanks dropped
  tail -c +$((${offsets[$1]} + 1)) "$data/Customer.bid" | head -c "${widths[$1]}" | sed 's/ *$//'
}

# Each box's place on the form's canvas in pixels (twips / 15): x y width.
declare -A boxes=([1]="360 8 145" [2]="96 48 169" [3]="360 48 145" [4]="96 88 193"
  [5]="360 88 145" [6]="360 128 145" [7]="96 168 145" [8]="360 168 145")
form=""
start_tesk() {
  rm -rf "$work/data"
  mkdir -p "$data"
  customer >"$data/Customer.bid"
  "$tesk" >"$work/tesk.log" 2>&1 &
  tesk_pid=$!
  window "Customer Information Form"
  form=$(xdotool search --onlyvisible --name "^Customer Information Form\$" | head -n 1)
}
# The canvas lies below the menu bar: the form is 392 px high without it.
canvas_top() {
  local height
  height=$(xdotool getwindowgeometry --shell "$form" | sed -n 's/^HEIGHT=//p')
  echo $((height - 392))
}
click() { # x y on the canvas
  xdotool mousemove --window "$form" "$1" $(($2 + $(canvas_top))) click 1
  sleep 0.3
}
# A click 6 px inside the right edge of box n: far past its text.
click_right_of_text() {
  local x y w
  read -r x y w <<<"${boxes[$1]}"
  click $((x + w - 6)) $((y + 12))
}
# Also a text that begins with a minus sign.
type_after() {
  xdotool type --delay 30 -- "$1"
  sleep 0.2
}
ended() {
  for _ in $(seq 50); do
    kill -0 "$tesk_pid" 2>/dev/null || { tesk_pid=""; return 0; }
    sleep 0.1
  done
  fail "$1: the program is still running"
}

# box | typed after a click right of the text | field | what the file then holds
table="1| Inc|company|Acme Roofing Inc
2| Jones|last|Smith Jones
3|-Lee|first|Anna-Lee
4| Apt 2|address|12 Main St Apt 2
5| Hills|city|Paris Hills
6|-1234|zip|75460-1234
7| x12|phone|555-0100 x12
8|555-1234|fax|555-1234"

start_tesk
while IFS='|' read -r box typed _ _; do
  click_right_of_text "$box"
  type_after "$typed"
done <<<"$table"
keys alt+u
while IFS='|' read -r box typed name expected; do
  found=$(field "$name")
  if [ "$found" != "$expected" ]; then
    echo "FAIL: Text1($box), '$typed' typed after a click right of its text: the $name field holds '$found', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<<"$table"
[ "$(field state)" = TX ] && [ "$(field id)" = 100 ] || fail "the ID or the state changed: $(head -c 155 "$data/Customer.bid")"
stop_tesk

# A click among the padding (some blanks past the text's end, well short of
# the padding's end) puts the cursor right after the text as well.
start_tesk
click 151 60 # Text1(2): "Smith" ends near x 130, its padding near x 175
type_after " Jones"
click 181 100 # Text1(4): "12 Main St" ends near x 150, its padding near x 210
type_after " Apt 2"
keys alt+u
[ "$(field last)" = "Smith Jones" ] || { echo "FAIL: after a click among the padding, the last name holds '$(field last)'"; failures=$((failures + 1)); }
[ "$(field address)" = "12 Main St Apt 2" ] || { echo "FAIL: after a click among the padding, the address holds '$(field address)'"; failures=$((failures + 1)); }
stop_tesk

# Typed after the padding (End goes past it): the padding closes up.
start_tesk
click_right_of_text 2
keys End
type_text " Jones"
click_right_of_text 8
keys End
type_text "555-1234"
keys alt+u
[ "$(field last)" = "Smith Jones" ] || { echo "FAIL: typed after the padding, the last name holds '$(field last)'"; failures=$((failures + 1)); }
[ "$(field fax)" = "555-1234" ] || { echo "FAIL: typed after the fax's padding, it holds '$(field fax)'"; failures=$((failures + 1)); }
stop_tesk

# A letter the customer file cannot hold: nothing is stored, and a box says so.
start_tesk
before=$(od -An -tx1 "$data/Customer.bid")
click_right_of_text 3
keys BackSpace BackSpace BackSpace BackSpace
LC_ALL=C.UTF-8 xdotool type --delay 30 "Łukasz"; sleep 0.2
keys alt+u
window Tesk
keys Return
window "Customer Information Form"
[ "$(od -An -tx1 "$data/Customer.bid")" = "$before" ] ||
  { echo "FAIL: 'Łukasz' changed the file: first name '$(field first)'"; failures=$((failures + 1)); }
stop_tesk

# The Exit button, by the mouse, ends the program; so does Ctrl+X in a box.
start_tesk
click 452 324
ended "a click on Exit Program"
start_tesk
click_right_of_text 2
keys ctrl+x
ended "Ctrl+X in the last name box"
[ "$(field last)" = Smith ] || fail "Ctrl+X changed the last name to '$(field last)'"

if ((failures)); then
  echo "mouse edits: $failures failed"
  exit 1
fi
echo "mouse edits passed"
