#!/usr/bin/env bash
# The faces each print-out embeds, on a system whose only faces are DejaVu: the
# program prints in the Liberation Sans Narrow faces it carries, never in a
# stand-in the system picks.
#   tools/printed-faces.sh SNAPSHOT FONTCONFIG_FILE
set -euo pipefail
snapshot="$1"
FONTCONFIG_FILE=$(realpath "$2")
export FONTCONFIG_FILE
command -v pdffonts >/dev/null || { echo "skipped: pdffonts (poppler-utils) is missing"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen LANG=C LC_ALL=C "$snapshot" "$out" >/dev/null
fail=0
check() { # print-out, the faces it must embed, one a line, in order
  local pdf=("$out"/Printouts/"$1"*.pdf)
  local faces
  faces=$(pdffonts "${pdf[0]}" | tail -n +3 | awk '{print $1 " " $(NF-4)}' | sort)
  if [ "$faces" != "$2" ]; then
    printf '%s embeds:\n%s\nexpected:\n%s\n' "$1" "$faces" "$2"
    fail=1
  fi
}
expected="LiberationSansNarrow-Bold yes
LiberationSansNarrow-BoldItalic yes"
check Estimate "$expected"
check Customer "$expected"
[ $fail = 0 ] && echo "both print-outs embed the carried narrow faces"
exit $fail
