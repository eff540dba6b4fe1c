#!/usr/bin/env bash
# Cross-builds Tesk for 64-bit Windows and makes its installer:
#   tools/windows/build.sh [--parallel N]
# Installs the missing Debian packages, builds Qt for Windows once into
# ~/.cache/tesk/ (TESK_CACHE names another folder; later runs reuse it),
# builds into build-windows/ and ends with build-windows/Tesk-<version>-win64.exe.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
[ "${1:-}" = "--parallel" ] && jobs="$2"

tools/setup.sh
tools/install-missing.sh g++-mingw-w64-x86-64-posix mingw-w64-tools nsis dpkg-dev

qt=$(tools/windows/build-qt.sh --parallel "$jobs")
libcsv=$(tools/windows/fetch-libcsv.sh)
# The cached Qt remembers the compiler file of the clone that built it, which
# may be gone; this clone's own is named instead.
"$qt/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64.cmake" \
  -DTESK_BUILD_BENCH=ON -DTESK_LIBCSV_SOURCE="$libcsv" >build-windows.log 2>&1 || {
  tail -n 30 build-windows.log >&2
  exit 1
}
rm -f build-windows.log
cmake --build build-windows --parallel "$jobs"
(cd build-windows && cpack -G NSIS >/dev/null)
ls build-windows/Tesk-*-win64.exe
