#!/usr/bin/env bash
# Fetches Debian's source of libcsv once into the cache (TESK_CACHE, default
# ~/.cache/tesk), for the Windows build to compile its one C file with the
# mingw compiler. Prints the source folder.
set -euo pipefail
cache="${TESK_CACHE:-$HOME/.cache/tesk}"
dest="$cache/libcsv"
src=$(find "$dest" -maxdepth 1 -type d -name 'libcsv-*' 2>/dev/null | head -n1 || true)
if [ -z "$src" ] || [ ! -f "$src/libcsv.c" ]; then
  # The deb-src entry that build-qt.sh adds serves this source too.
  rm -rf "$dest.work"
  mkdir -p "$dest.work"
  (cd "$dest.work" && apt-get source -qq libcsv >/dev/null 2>&1) || {
    echo "Debian's source of libcsv could not be fetched" >&2
    exit 1
  }
  rm -rf "$dest"
  mv "$dest.work" "$dest"
  src=$(find "$dest" -maxdepth 1 -type d -name 'libcsv-*' | head -n1)
fi
echo "$src"
