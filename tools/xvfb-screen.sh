#!/usr/bin/env bash
# Looks at the built program's windows and boxes under Xvfb, as the window
# system sees them: a box sits over the window it belongs to and carries the
# program's icon, also at start-up and right after another box; the main
# windows are their designed size below whole menu bars; names that look like
# markup are shown, not obeyed.
#   tools/xvfb-screen.sh [path/to/tesk]
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.
set -uo pipefail
cd "$(dirname "$0")/.."
tesk="${1:-build/tesk}"

. tools/xvfb-keys.sh
begin_xvfb_run "the screen check" x11-utils

mkdir -p "$work/data/Tesk"
printf '"Painting"\r\n' >"$work/data/Tesk/JobTitle.bid"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C
"$tesk" >"$work/tesk.log" 2>&1 &
tesk_pid=$!

find_window() { # the id of a shown window by its exact title
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }
geometry() { # x y width height
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# A box: transient for its window, centred over it within a pixel, with an icon.
check_box() { # box-title window-id
  local box owner
  box=$(find_window "$1") || fail "no box '$1'"
  owner=$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{print $NF}')
  [ "$((owner))" -eq "$2" ] || fail "'$1' belongs to $owner, not to window $(printf 0x%x "$2")"
  read -r bx by bw bh <<<"$(geometry "$box")"
  read -r wx wy ww wh <<<"$(geometry "$2")"
  local dx=$(((2 * bx + bw) - (2 * wx + ww))) dy=$(((2 * by + bh) - (2 * wy + wh)))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "'$1' is not centred over its window ($dx/2, $dy/2 off)"
  xprop -id "$box" _NET_WM_ICON | grep -q "Icon (16 x 16)" || fail "'$1' has no icon of the program"
  focus "$box"
}
alive() { kill -0 "$tesk_pid" 2>/dev/null || fail "the program ended: $1"; }

# At start-up the customer form is loading, not yet shown.
form=$(timeout 20 xdotool search --sync --name "^Customer Information Form\$" | head -n 1)
[ -n "$form" ] || fail "no customer form"
check_box "Empty File" "$form"
keys Return
form=$(find_window "Customer Information Form") || fail "no customer form"
focus "$form"

# The focus starts in the company box: names that look like markup.
type_text "<b>Acme</b>"; keys Tab; type_text "<img src=/dev/zero>"
keys Return                              # Enter presses Send
sheet=$(find_window "Bid WorkSheet") || fail "no worksheet after Send"
sleep 0.5
alive "after sending a name that looks like a picture"

# Designed sizes by hand: customer form 7884 x 5880 twips = 526 x 392 px,
# worksheet 8772 x 6072 = 585 x 405, bid sheet 9000 x 6036 = 600 x 402; each
# below a one-row menu bar of the same height.
read -r _ _ fw fh <<<"$(geometry "$form")"
read -r _ _ sw sh <<<"$(geometry "$sheet")"
[ "$fw" -eq 526 ] || fail "the customer form is $fw px wide, not 526"
[ "$sw" -eq 585 ] || fail "the worksheet is $sw px wide, not 585"
[ "$((sh - fh))" -eq 13 ] || fail "the worksheet is $((sh - fh)) px taller than the customer form, not 405 - 392 = 13"
[ "$((fh - 392))" -ge 15 ] || fail "the customer form's menu bar is $((fh - 392)) px high"

# A box right after another box still sits over the worksheet.
focus "$sheet"
keys alt+l                               # Clear WorkSheet asks first
check_box "Confirm Clear" "$sheet"
keys Escape                              # No
check_box "Action Cancelled" "$sheet"
keys Return

focus "$sheet"
keys alt+g                               # Go To Bid Sheet
bids=$(find_window "BidSheet ") || fail "no bid sheet"
read -r _ _ bw bh <<<"$(geometry "$bids")"
[ "$bw" -eq 600 ] || fail "the bid sheet is $bw px wide, not 600"
[ "$((bh - fh))" -eq 10 ] || fail "the bid sheet is $((bh - fh)) px taller than the customer form, not 402 - 392 = 10"
alive "on the bid sheet"
echo "screen check passed"
