#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks that the
# program, its desktop entry (Office category) and its icon land where
# desktops look for them.   tools/check-install.sh BUILD_DIR
set -euo pipefail
build="${1:-build}"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install check failed: $*"; exit 1; }
[ -x "$prefix/bin/tesk" ] || fail "bin/tesk missing"
entry="$prefix/share/applications/tesk.desktop"
[ -f "$entry" ] || fail "share/applications/tesk.desktop missing"
grep -qx 'Name=Tesk' "$entry" || fail "the desktop entry is not named Tesk"
grep -q '^Categories=.*Office;' "$entry" || fail "the desktop entry is not in the Office category"
grep -qx 'Exec=tesk' "$entry" || fail "the desktop entry does not start tesk"
[ -f "$prefix/share/icons/hicolor/scalable/apps/tesk.svg" ] || fail "the icon is missing"
echo "install check passed"
