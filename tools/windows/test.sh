#!/usr/bin/env bash
# Builds Tesk for Windows (tools/windows/build.sh) and runs its tests under
# Wine, in a Wine prefix and an Xvfb display of its own that it starts and
# stops: the unit tests of the rules and files, then the installer and the
# installed program (tools/windows/check-installer.sh), then the pictures of
# the windows and the faces of the print-outs (tools/windows/snapshots.sh).
#   tools/windows/test.sh [--parallel N]
# Exits 77 with one line saying why when Wine, the cross compiler or the
# Windows Qt cannot be had here (under CI, with CI set, that is a failure:
# exit 1); any other failure is a failed test.
set -uo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
[ "${1:-}" = "--parallel" ] && jobs="$2"

# Under CI, where the set-up must provide all of it, a skip is a failure.
skip() {
  if [ -n "${CI:-}" ]; then
    echo "failed: the Windows tests cannot run, since $* (a skip is a failure under CI)"
    exit 1
  fi
  echo "skipped: the Windows tests, since $*"
  exit 77
}
tools/install-missing.sh g++-mingw-w64-x86-64-posix mingw-w64-tools nsis dpkg-dev wine wine64 \
  xvfb xdotool xclip libxml2-utils >/dev/null 2>&1 || skip "Wine or the mingw-w64 toolchain could not be installed"
# Qt for Windows is built once per machine; without it there is nothing to test.
tools/windows/build-qt.sh --parallel "$jobs" >/dev/null ||
  skip "Qt for Windows could not be built (its Debian source could not be fetched or built)"
tools/windows/build.sh --parallel "$jobs" >/dev/null || {
  echo "the Windows build failed"
  exit 1
}

work=$(mktemp -d)
cleanup() {
  stop_wine
  rm -rf "$work"
}
trap cleanup EXIT

. tools/windows/wine-prefix.sh
start_wine

status=0
ctest --test-dir build-windows --output-on-failure --parallel "$jobs" || status=1
installer=$(ls build-windows/Tesk-*-win64.exe)
tools/windows/check-installer.sh "$installer" || status=1
# The windows as they look under Wine, and the faces the program's own PDFs embed.
tools/windows/snapshots.sh build-windows/snapshots || status=1
exit $status
