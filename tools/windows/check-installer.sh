#!/usr/bin/env bash
# Installs the Windows installer silently into the Wine prefix of the caller
# (WINEPREFIX, DISPLAY: see tools/windows/test.sh), checks what it installed,
# starts the installed Tesk.exe with a customer file of an earlier
# installation in C:\Program Files (x86)\Tesk\ (and its job titles in that
# folder's VirtualStore), and checks that a second copy started during the
# copy-in ends, that the customer form shows, that the files were copied into
# %APPDATA%\Tesk\ byte for byte and that Alt+X ends the program; then
# uninstalls and checks that the user's files stay.
#   tools/windows/check-installer.sh build-windows/Tesk-<version>-win64.exe
set -uo pipefail
cd "$(dirname "$0")/../.."
installer="$1"
drive_c="$WINEPREFIX/drive_c"
program_dir="$drive_c/Program Files/Tesk"
earlier="$drive_c/Program Files (x86)/Tesk"
customers=tests/fixtures/road/Customer.bid

fail() {
  echo "installed program check failed: $*"
  echo "windows shown:"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  /'
  [ -n "${tesk_pid:-}" ] && kill "$tesk_pid" 2>/dev/null
  exit 1
}
window_id() { # the id of the visible window with this exact title, waiting for it
  timeout "${2:-60}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

wine "$installer" /S || fail "the installer failed"
# The installer returns before its work is done; Wine's server goes idle once it is.
wineserver -w
for f in Tesk.exe Uninstall.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll libstdc++-6.dll; do
  [ -f "$program_dir/$f" ] || fail "C:\\Program Files\\Tesk\\$f was not installed"
done
[ -f "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tesk/Tesk.lnk" ] ||
  fail "no Start-menu entry"

mkdir -p "$earlier"
cp "$customers" "$earlier/Customer.bid"
printf '"Stale"\r\n' >"$earlier/JobTitle.bid"
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$appdata" ] || fail "the prefix has no APPDATA"
localappdata=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$localappdata" ] || fail "the prefix has no LOCALAPPDATA"
# The earlier program's own writes to its job titles went to the VirtualStore.
store="$localappdata/VirtualStore/Program Files (x86)/Tesk"
mkdir -p "$store"
printf '"Roofing"\r\n' >"$store/JobTitle.bid"
rm -rf "$appdata/Tesk"

started=$(date +%s.%N)
(cd "$program_dir" && exec wine ./Tesk.exe) >/dev/null 2>&1 &
tesk_pid=$!
# The one message saying where the earlier files were found, then the form.
message=$(window_id Tesk) || fail "no message about the earlier installation's files"
# The copy-in runs under the lock: a second copy started while the message is
# up says that Tesk is already running (a box of the same title) and ends.
(cd "$program_dir" && exec wine ./Tesk.exe) >/dev/null 2>&1 &
second_pid=$!
refused=""
for _ in $(seq 600); do
  refused=$(xdotool search --onlyvisible --name '^Tesk$' 2>/dev/null | grep -vx "$message" | head -n 1)
  [ -n "$refused" ] && break
  kill -0 "$second_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$refused" ] || fail "a second copy started during the copy-in showed no box"
xdotool windowactivate --sync "$refused" 2>/dev/null || xdotool windowfocus --sync "$refused"
xdotool key --delay 100 Return
for _ in $(seq 100); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second_pid" 2>/dev/null && fail "the second copy did not end"
xdotool windowactivate --sync "$message" 2>/dev/null || xdotool windowfocus --sync "$message"
xdotool key --delay 100 Return
form=$(window_id "Customer Information Form") || fail "the customer form did not show"
shown=$(date +%s.%N)
cmp -s "$customers" "$appdata/Tesk/Customer.bid" ||
  fail "the earlier customer file was not copied byte for byte into %APPDATA%\\Tesk"
cmp -s "$customers" "$earlier/Customer.bid" || fail "the earlier customer file was changed"
cmp -s "$store/JobTitle.bid" "$appdata/Tesk/JobTitle.bid" ||
  fail "the job titles were not taken from the VirtualStore"

sleep 0.5
xdotool windowactivate --sync "$form" 2>/dev/null || xdotool windowfocus --sync "$form"
sleep 0.3
xdotool key --delay 100 alt+x
for _ in $(seq 100); do kill -0 "$tesk_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$tesk_pid" 2>/dev/null && fail "the program did not end on Alt+X"
tesk_pid=""
awk -v a="$started" -v b="$shown" \
  'BEGIN { printf "installed Tesk.exe showed the customer form %.1f s after its start under Wine\n", b - a }'

# An earlier installation may have kept its files in the program's own folder.
cp "$customers" "$program_dir/Customer.bid"
wine "$program_dir/Uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself.
wineserver -w
[ -e "$program_dir/Tesk.exe" ] && fail "the uninstaller left Tesk.exe"
cmp -s "$customers" "$appdata/Tesk/Customer.bid" || fail "the uninstaller removed the user's files"
[ -f "$earlier/Customer.bid" ] && [ -f "$program_dir/Customer.bid" ] ||
  fail "the uninstaller removed an earlier installation's file"
echo "installer: installs, starts, copies the earlier files once under the lock, ends on Alt+X, uninstalls"
