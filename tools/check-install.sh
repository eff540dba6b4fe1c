#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks that the
# program, its desktop entry (Office category) and its icon land where
# desktops look for them, and that its licence is kept as Debian keeps one
# (share/doc/tesk/copyright, machine-readable, with the text of LICENSE).
# The printing module is installed in lib/tesk, and the program starts
# without Qt's print support.
#   tools/check-install.sh BUILD_DIR
set -euo pipefail
build="${1:-build}"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check failed: $*"; exit 1; }
[ -x "$prefix/bin/tesk" ] || fail "bin/tesk missing"
# The printing code is a module of its own, loaded at the first print from
# lib/tesk beside bin: the program itself does not need Qt's print support.
[ -f "$prefix/lib/tesk/tesk-printing.so" ] || fail "lib/tesk/tesk-printing.so missing"
readelf -d "$prefix/bin/tesk" | grep -q 'NEEDED.*libQt6PrintSupport' &&
  fail "bin/tesk needs Qt's print support at start-up"
entry="$prefix/share/applications/tesk.desktop"
[ -f "$entry" ] || fail "share/applications/tesk.desktop missing"
grep -qx 'Name=Tesk' "$entry" || fail "the desktop entry is not named Tesk"
grep -q '^Categories=.*Office;' "$entry" || fail "the desktop entry is not in the Office category"
grep -qx 'Exec=tesk' "$entry" || fail "the desktop entry does not start tesk"
[ -f "$prefix/share/icons/hicolor/scalable/apps/tesk.svg" ] || fail "the icon is missing"
copyright="$prefix/share/doc/tesk/copyright"
[ -f "$copyright" ] || fail "share/doc/tesk/copyright missing"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable form"
grep -A2 -x 'Files: \*' "$copyright" | grep -qx 'License: Expat' || fail "the copyright file does not give Tesk's licence"
# The stand-alone Expat paragraph, unfolded, is the licence text of LICENSE.
expat=$(awk '/^License: Expat$/ { on = 1; next } on && !/^ / { on = 0 } on' "$copyright" |
  sed 's/^ //; s/^\.$//')
licence=$(sed -n '/^Permission is hereby granted/,/^SOFTWARE\.$/p' "$(dirname "$0")/../LICENSE")
[ -n "$expat" ] && [ "$expat" = "$licence" ] || fail "the copyright file's Expat text is not LICENSE's"
echo "install check passed"
