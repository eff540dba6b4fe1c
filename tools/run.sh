#!/usr/bin/env bash
# Builds the program alone (the tests and benchmarks wait for tools/test.sh) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh tesk
exec build/tesk
