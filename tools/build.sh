#!/usr/bin/env bash
# Configures and builds into build/ (the program is build/tesk).
#   tools/build.sh [TARGET...]   builds only the targets named, everything by default
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" ${1:+--target "$@"}
