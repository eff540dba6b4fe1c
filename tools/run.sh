#!/usr/bin/env bash
# Builds Tesk and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
exec build/tesk
