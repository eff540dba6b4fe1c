#!/usr/bin/env bash
# Installs what Tesk needs on Debian 12, only what is missing.
#   tools/setup.sh           what building and running the program needs
#   tools/setup.sh --tests   that, and everything the tests use
# The tests' tools are installed here, once, before any test starts: tests
# run in parallel, and each installing its own would find the package
# manager locked by another. Where the tests' tools cannot be installed the
# tests that need them skip, saying so, except under CI (CI set), where a
# missing tool is a failure, so this fails too.
set -euo pipefail
cd "$(dirname "$0")/.."

# The faces the windows and print-outs use; CUPS's headers for printing;
# libcsv for the spreadsheet files.
tools/install-missing.sh cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-base-dev-tools \
  qt6-svg-dev libgl-dev fonts-liberation fonts-dejavu-core libcups2-dev libcsv-dev

[ "${1:-}" = "--tests" ] || exit 0
# locales-all gives the regional-format tests real locales to resolve;
# poppler-utils reads the printed PDFs back; cups and cups-pdf make the
# print-server road's own server; Xvfb, xdotool and the X11 utilities drive
# and look at the real program (tools/xvfb-*.sh); the session bus and the
# accessibility bus let the print-server road read the program's boxes. The
# Windows tests install their own toolchain and Wine, running alone after
# these.
test_packages=(locales-all poppler-utils cups printer-driver-cups-pdf xvfb xdotool x11-utils
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)
tools/install-missing.sh "${test_packages[@]}" && exit 0
if [ -n "${CI:-}" ]; then
  echo "the tests' tools (${test_packages[*]}) could not be installed" >&2
  exit 1
fi
echo "the tests' tools (${test_packages[*]}) could not be installed; the tests that need them are skipped" >&2
