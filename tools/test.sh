#!/usr/bin/env bash
# Installs what the tests use, builds Tesk and runs every test: the Linux
# ones, then the Windows ones under Wine (tools/windows/test.sh; skipped with
# one line where Wine or the Windows toolchain cannot be had, a failure under
# CI).
set -uo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests || exit 1
tools/build.sh || exit 1
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || status=1
tools/windows/test.sh
windows=$?
[ "$windows" -eq 0 ] || [ "$windows" -eq 77 ] || status=1
exit $status
