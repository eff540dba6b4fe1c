#!/usr/bin/env bash
# Installs the Debian packages named that are not installed yet (sudo when
# not root; the package lists are refreshed only when a first try fails).
#   tools/install-missing.sh PACKAGE...
# Exits non-zero when they cannot be installed.
set -uo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null 2>&1 && exit 0
$sudo apt-get update -qq >/dev/null 2>&1 && $sudo apt-get install -y -qq "${missing[@]}"
