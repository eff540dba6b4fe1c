#!/usr/bin/env bash
# Installs the Debian packages named that are not installed yet (sudo when
# not root; the package lists are refreshed only when a first try fails).
#   tools/install-missing.sh PACKAGE...
# Exits non-zero when they cannot be installed. apt-get's own progress is
# shown, since a fresh machine may spend minutes here.
set -uo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing ${missing[*]} (this may take a few minutes)..." >&2
# A fresh machine may have no package lists yet: the first failure refreshes them.
$sudo apt-get install -y "${missing[@]}" && exit 0
echo "Refreshing the package lists, then installing ${missing[*]} again..." >&2
$sudo apt-get update && $sudo apt-get install -y "${missing[@]}"
