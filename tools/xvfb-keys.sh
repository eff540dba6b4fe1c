# Sourced by the scripts that drive the built program under Xvfb: starts a
# private X display and gives the keyboard helpers. The script that sources
# it provides fail() and a $work folder, and kills $xvfb_pid at its end.

start_xvfb() { # on a display number of its own, so that parallel runs keep apart
  local display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}
window() { # waits for a window by its exact title and focuses it
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || fail "no window '$1'"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 0.3
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }
