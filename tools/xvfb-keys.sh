# Sourced by the scripts that drive the built program under Xvfb: starts a
# private X display and gives the keyboard helpers. begin_xvfb_run does the
# whole start of such a script; a script that starts more (a print server)
# provides $work and its own clean-up, and kills $xvfb_pid at its end.

# Installs what the run needs when tools/setup.sh --tests has not (or skips
# it, 77, saying what for; under CI that fails), makes the $work folder and
# starts the display; the program, the display and $work go when the script
# ends.
. tools/skip.sh
begin_xvfb_run() { # "the keyboard road" [more packages...]
  local what="$1"
  shift
  tools/install-missing.sh xvfb xdotool "$@" >/dev/null 2>&1 ||
    skip_test "$what needs xvfb and xdotool${*:+ and $*}, which could not be installed here"

  work=$(mktemp -d)
  tesk_pid=""
  trap end_xvfb_run EXIT
  fail_heading="$what failed"
  start_xvfb
}
end_xvfb_run() {
  [ -n "${tesk_pid:-}" ] && kill "$tesk_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
# Says what went wrong, with the windows shown and what the program printed.
fail() {
  echo "${fail_heading:-the run failed}: $*"
  echo "windows shown:"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  /'
  [ -f "$work/tesk.log" ] && cat "$work/tesk.log"
  exit 1
}

start_xvfb() { # Xvfb picks a free display itself, so that parallel runs keep apart
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}
window() { # waits for a window by its exact title and focuses it
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || fail "no window '$1'"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
# One customer record as the file holds it: the ten fields, each padded with
# blanks to its width (155 bytes); give the texts in Windows-1252.
record() { LC_ALL=C printf '%-10s%-20s%-20s%-20s%-30s%-15s%-2s%-10s%-14s%-14s' "$@"; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }
# On the worksheet with an item picked: Compute Total, Add to Bid Sheet, Go
# To Bid Sheet, then Total Estimate there.
price_item_and_total() {
  keys alt+t
  keys alt+a
  keys alt+g
  window "BidSheet "
  keys alt+t
}
# Ctrl+X on the bid sheet (Exit Program) ends the program at once.
exit_from_bid_sheet() {
  keys ctrl+x
  for _ in $(seq 50); do kill -0 "$tesk_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$tesk_pid" 2>/dev/null && fail "the program did not end on Ctrl+X"
  tesk_pid=""
}

# For the scripts that run a table of cases, each on a freshly started
# program: failed_case counts a case's failure and says what was on screen.
failures=0
stop_tesk() {
  [ -n "$tesk_pid" ] && kill "$tesk_pid" 2>/dev/null && wait "$tesk_pid" 2>/dev/null
  tesk_pid=""
}
# Waits (20 seconds, or as told) for a window by its exact title and focuses
# it; fails quietly when none comes.
find_window() {
  local id
  id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 0.3
}
failed_case() {
  echo "FAIL: $case_name: $*"
  echo "    windows shown:"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/      /'
  sed 's/^/    /' "$work/tesk.log"
  failures=$((failures + 1))
}
