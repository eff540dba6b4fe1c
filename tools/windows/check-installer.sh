#!/usr/bin/env bash
# Opens the Windows installer page by page in the Wine prefix of the caller
# (WINEPREFIX, DISPLAY: see tools/windows/test.sh) and checks its title and
# its licence page, then installs it silently there, checks what it installed
# (the licence and notices beside Tesk.exe, stripped libraries, the program's
# manifest, the uninstall entry's values and their types), starts the
# installed Tesk.exe with a customer file of an earlier installation in
# C:\Program Files (x86)\Tesk\ (and its job titles in that folder's
# VirtualStore), and checks that a second copy started during the copy-in
# ends, that the customer form shows, that the files were copied into
# %APPDATA%\Tesk\ byte for byte and that Alt+X ends the program; then
# uninstalls and checks that the user's files stay (the uninstaller's title
# is looked at first, page by page).
#   tools/windows/check-installer.sh build-windows/Tesk-<version>-win64.exe
set -uo pipefail
cd "$(dirname "$0")/../.."
installer="$1"
build_dir=$(dirname "$installer")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tesk'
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

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
# The text of a registry value and its type, as "REG_DWORD 0x1".
reg_value() {
  wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}

# Page by page: the window is titled "Tesk Setup" (the exact title, so a
# trailing blank fails), and the licence page shows Tesk's licence, read
# back through the clipboard.
wine "$installer" >/dev/null 2>&1 &
setup_pid=$!
setup=$(window_id "Tesk Setup") || fail "the installer's window did not show as \"Tesk Setup\""
focus "$setup"
xdotool key --delay 100 Return
sleep 1
[ "$(xdotool getwindowname "$setup")" = "Tesk Setup" ] || fail "the licence page is titled \"$(xdotool getwindowname "$setup")\""
shown_licence=""
for _ in 1 2 3 4 5; do
  focus "$setup"
  xdotool key --delay 100 ctrl+a ctrl+c
  sleep 0.5
  shown_licence=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
  [ -n "$shown_licence" ] && break
done
[ "$shown_licence" = "$(cat LICENSE)" ] ||
  fail "the licence page does not show LICENSE; it shows: $(printf '%s' "$shown_licence" | head -n 3)"
# Esc, then Yes to "Are you sure you want to quit Tesk Setup?".
xdotool key --delay 100 Escape
sleep 1
xdotool key --delay 100 Return
for _ in $(seq 100); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$setup_pid" 2>/dev/null && fail "the installer did not end on Esc and Yes"
wineserver -w

wine "$installer" /S || fail "the installer failed"
# The installer returns before its work is done; Wine's server goes idle once it is.
wineserver -w
for f in Tesk.exe Uninstall.exe tesk-printing.dll Qt6Core.dll Qt6Widgets.dll Qt6PrintSupport.dll \
  platforms/qwindows.dll libstdc++-6.dll LICENSE.txt \
  THIRD-PARTY-NOTICES.txt licenses/LGPL-3.0.txt licenses/GPL-3.0.txt licenses/GPL-2.0.txt licenses/LGPL-2.1.txt \
  licenses/qt-build/build-qt.sh; do
  [ -f "$program_dir/$f" ] || fail "C:\\Program Files\\Tesk\\$f was not installed"
done
cmp -s LICENSE "$program_dir/LICENSE.txt" || fail "LICENSE.txt is not LICENSE"
cmp -s notices/THIRD-PARTY-NOTICES.txt "$program_dir/THIRD-PARTY-NOTICES.txt" ||
  fail "THIRD-PARTY-NOTICES.txt is not notices/THIRD-PARTY-NOTICES.txt"

# The program and the libraries are installed without their symbols and
# debugging sections; the build folder keeps the whole ones.
for f in Tesk.exe tesk-printing.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  x86_64-w64-mingw32-objdump -h "$program_dir/$f" | grep -q ' \.debug_' && fail "$f was installed with its debugging sections"
done
x86_64-w64-mingw32-objdump -t "$program_dir/Tesk.exe" | grep -qx 'no symbols' || fail "Tesk.exe was installed with its symbols"
# Qt's print support comes with the printing module, loaded at the first print.
x86_64-w64-mingw32-objdump -p "$program_dir/Tesk.exe" | grep -qi 'DLL Name: Qt6PrintSupport.dll' &&
  fail "Tesk.exe loads Qt6PrintSupport.dll at its start; only tesk-printing.dll should"
x86_64-w64-mingw32-objdump -h "$build_dir/libstdc++-6.dll" | grep -q ' \.debug_' ||
  fail "the build folder's libstdc++-6.dll lost its debugging sections"
for f in Tesk.exe libstdc++-6.dll Qt6Core.dll; do
  built=$(stat -c %s "$build_dir/$f") installed=$(stat -c %s "$program_dir/$f")
  [ "$installed" -lt "$built" ] || fail "the installed $f ($installed bytes) is not smaller than the built one ($built)"
  echo "$f: $built bytes in the build folder, $installed installed"
done

# The manifest Tesk.exe carries, as the cross-build's resource compiler
# lists it: read as XML, so a manifest Windows would refuse fails here.
manifest="$(mktemp)"
x86_64-w64-mingw32-windres -J coff -O rc -i "$program_dir/Tesk.exe" 2>/dev/null |
  sed -n '/^1 24 \/\* RT_MANIFEST \*\//,/^END/p' | sed -n 's/^  "\(.*\)"$/\1/p' |
  sed 's/\\n$//; s/""/"/g' >"$manifest"
[ -s "$manifest" ] || fail "Tesk.exe has no application manifest (resource 1 of type 24)"
xmllint --noout "$manifest" 2>/dev/null || fail "Tesk.exe's manifest is not well-formed XML"
in_manifest() { xmllint --xpath "string($1)" "$manifest" 2>/dev/null; }
[ "$(in_manifest "//*[local-name()='requestedExecutionLevel']/@level")" = asInvoker ] ||
  fail "the manifest does not ask to run asInvoker"
[ "$(in_manifest "//*[local-name()='dependentAssembly']/*[local-name()='assemblyIdentity'][@name='Microsoft.Windows.Common-Controls']/@version")" = 6.0.0.0 ] ||
  fail "the manifest does not ask for the common controls version 6"
[ "$(in_manifest "//*[local-name()='dpiAwareness']")" = PerMonitorV2 ] ||
  fail "the manifest does not declare per-monitor DPI awareness v2"
[ "$(in_manifest "//*[local-name()='supportedOS']/@Id")" = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" ] ||
  fail "the manifest does not name Windows 10 and 11 as supported"
rm -f "$manifest"

# The uninstall entry: numbers as numbers, where the program is, and its size
# in KB (within a KB per file of what the folder holds, the uninstaller
# among them).
[ "$(reg_value NoModify)" = "REG_DWORD 0x1" ] || fail "NoModify is \"$(reg_value NoModify)\", not REG_DWORD 0x1"
[ "$(reg_value NoRepair)" = "REG_DWORD 0x1" ] || fail "NoRepair is \"$(reg_value NoRepair)\", not REG_DWORD 0x1"
[ "$(reg_value InstallLocation)" = 'REG_SZ C:\Program Files\Tesk' ] ||
  fail "InstallLocation is \"$(reg_value InstallLocation)\""
read -r size_type size_value <<<"$(reg_value EstimatedSize)"
[ "$size_type" = REG_DWORD ] || fail "EstimatedSize is \"$size_type $size_value\", not a REG_DWORD"
folder_kb=$(find "$program_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
files=$(find "$program_dir" -type f | wc -l)
((size_value >= folder_kb - files && size_value <= folder_kb + files)) ||
  fail "EstimatedSize is $((size_value)) KB; the folder holds $folder_kb KB"
# The branding line at the foot of each page is the program's own.
# (NSIS draws it; it is read from the script the installer was made from.)
version=$(basename "$installer" | sed 's/^Tesk-//; s/-win64\.exe$//')
grep -qx "BrandingText \"Tesk $version\"" "$build_dir/_CPack_Packages/win64/NSIS/project.nsi" ||
  fail "the installer's branding line is not \"Tesk $version\""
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

# A print goes through the printing module installed beside the program;
# with no printer under Wine the document lands in Printouts as a PDF.
sleep 0.5
focus "$form"
sleep 0.3
xdotool key --delay 100 ctrl+p
prompt=$(window_id Tesk) || fail "Print Customer Information asked for no heading"
focus "$prompt"
xdotool type --delay 50 "Roofing Co"
xdotool key --delay 100 Return
pdf=""
for _ in $(seq 600); do
  pdf=$(find "$appdata/Tesk/Printouts" -maxdepth 1 -name 'Customer *.pdf' 2>/dev/null | head -n 1)
  [ -n "$pdf" ] && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "the installed program printed no PDF into Printouts (is tesk-printing.dll found?)"
told=$(window_id "File Printing.") || fail "the installed program did not tell where the PDF went"
sleep 0.5
focus "$told"
xdotool key --delay 100 Return

sleep 0.5
xdotool windowactivate --sync "$form" 2>/dev/null || xdotool windowfocus --sync "$form"
sleep 0.3
xdotool key --delay 100 alt+x
for _ in $(seq 100); do kill -0 "$tesk_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$tesk_pid" 2>/dev/null && fail "the program did not end on Alt+X"
tesk_pid=""
awk -v a="$started" -v b="$shown" \
  'BEGIN { printf "installed Tesk.exe showed the customer form %.1f s after its start under Wine\n", b - a }'

# The uninstaller page by page: titled "Tesk Uninstall"; Cancel leaves it.
wine "$program_dir/Uninstall.exe" >/dev/null 2>&1 &
uninstall=$(window_id "Tesk Uninstall") || fail "the uninstaller's window did not show as \"Tesk Uninstall\""
focus "$uninstall"
xdotool key --delay 100 Escape
wineserver -w
[ -f "$program_dir/Tesk.exe" ] || fail "the uninstaller removed Tesk.exe on Cancel"

# An earlier installation may have kept its files in the program's own folder.
cp "$customers" "$program_dir/Customer.bid"
wine "$program_dir/Uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself.
wineserver -w
[ -e "$program_dir/Tesk.exe" ] && fail "the uninstaller left Tesk.exe"
cmp -s "$customers" "$appdata/Tesk/Customer.bid" || fail "the uninstaller removed the user's files"
[ -f "$earlier/Customer.bid" ] && [ -f "$program_dir/Customer.bid" ] ||
  fail "the uninstaller removed an earlier installation's file"
echo "installer: installs, starts, copies the earlier files once under the lock, prints, ends on Alt+X, uninstalls"
