# Sourced by the scripts that run Windows programs under Wine: start_wine
# makes a private Wine prefix and an Xvfb display in $work and starts Wine
# there; the caller provides $work and skip (why Wine cannot be had), and
# calls stop_wine in its clean-up, before it removes $work.
stop_wine() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  return 0
}

start_wine() {
  # Wine keeps its prefix and writes menu entries under HOME: both are private.
  mkdir -p "$work/home"
  export HOME="$work/home" WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  # Xvfb picks a free display itself; another one starting at that moment can
  # take it first, so a second and third try are made.
  local _
  for _ in 1 2 3; do
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do [ -s "$work/display" ] && break; kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
    [ -s "$work/display" ] && break
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  [ -s "$work/display" ] || skip "Xvfb did not start ($(tail -n 1 "$work/xvfb.log"))"
  local number
  number=$(head -n 1 "$work/display")
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  export DISPLAY=":$number"
  wine wineboot -i >"$work/wineboot.log" 2>&1 && wineserver -w || skip "Wine cannot start here"
}
