# Sourced by the scripts that drive the built program under Xvfb with real
# X key events: starts an X server on a display of its own, starts and stops
# the program over a data folder, and sends keys as a person would.
# Exits 77 (skipped) with a clear line when Xvfb or xdotool cannot be had.

if ! tools/install-missing.sh xvfb xdotool >/dev/null 2>&1; then
  echo "skipped: driving the program needs xvfb and xdotool, which could not be installed here"
  exit 77
fi

work=$(mktemp -d)
tesk_pid=""
xvfb_pid=""
session_cleanup() {
  [ -n "$tesk_pid" ] && kill "$tesk_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap session_cleanup EXIT

# Xvfb picks a free display itself, so parallel runs never meet.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The data folder the program runs on; filled before start_tesk.
data="$work/data/Tesk"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C

start_tesk() {
  "$tesk" >"$work/tesk.log" 2>&1 &
  tesk_pid=$!
}

# Success when the program has ended within a few seconds.
tesk_ended() {
  for _ in $(seq 50); do
    kill -0 "$tesk_pid" 2>/dev/null || { tesk_pid=""; return 0; }
    sleep 0.1
  done
  return 1
}

stop_tesk() {
  [ -n "$tesk_pid" ] && kill "$tesk_pid" 2>/dev/null && wait "$tesk_pid" 2>/dev/null
  tesk_pid=""
}

# What the windows looked like, for a failure report.
session_report() {
  echo "windows shown:"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  /'
  cat "$work/tesk.log"
}

# Waits for a window by its exact title and focuses it; fails after a wait.
find_window() {
  local id
  id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 0.3
}

keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }
