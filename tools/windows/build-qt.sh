#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's source of the host's Qt (the
# host's moc, rcc and uic do the generating) and installs it into a cache
# outside the clone, so that it is built once per machine:
#   tools/windows/build-qt.sh [--parallel N]
# Prints the prefix of the built Qt. TESK_CACHE names the cache folder
# (default ~/.cache/tesk).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs=$(nproc)
[ "${1:-}" = "--parallel" ] && jobs="$2"

"$here/../install-missing.sh" cmake ninja-build perl dpkg-dev qt6-base-dev qt6-base-dev-tools \
  g++-mingw-w64-x86-64-posix mingw-w64-tools >&2
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')
cache="${TESK_CACHE:-$HOME/.cache/tesk}"
prefix="$cache/qt-$version-mingw64"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $version for Windows into $prefix, once for this machine" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# apt-get source needs a deb-src entry beside the system's deb entry for
# bookworm main; it is added once, with the same archive and key.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
  ! grep -qs '^deb-src' /etc/apt/sources.list; then
  sys=/etc/apt/sources.list.d/debian.sources
  uris=$(awk '/^URIs:/ {print $2; exit}' "$sys" 2>/dev/null || true)
  key=$(awk '/^Signed-By:/ {print $2; exit}' "$sys" 2>/dev/null || true)
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' \
    "${uris:-http://deb.debian.org/debian}" "${key:-/usr/share/keyrings/debian-archive-keyring.gpg}" |
    $sudo tee /etc/apt/sources.list.d/tesk-deb-src.sources >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq >/dev/null
fi

work="$cache/qt-$version-work"
mkdir -p "$work"
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
if [ -z "$src" ]; then
  (cd "$work" && apt-get source -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null 2>&1 ||
    apt-get source -qq qt6-base >/dev/null)
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
fi

# Only what Tesk links (Core, Gui, Widgets, PrintSupport, Test) and the
# Windows platform and style plugins matter; the bundled third-party code
# is used throughout, so nothing of the host's is picked up by mistake.
# Debian's source lacks wintab.h, hence no tablet events; the 6.4 Windows
# platform plugin needs OpenGL, so that stays on.
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF \
  -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_system_textmarkdownreader=OFF \
  >"$work/configure.log" 2>&1 || {
  tail -n 30 "$work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
  grep -m 20 -B2 -A8 'FAILED\|error:' "$work/build.log" >&2
  exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
