#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# Each target starts from its own seeds in tools/fuzz/seeds/<target>/ and grows
# its corpus in build-fuzz/corpus/<target>/. A crash leaves its input under
# build-fuzz/crashes/; keep it as a test case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
tools/setup.sh
command -v clang++ >/dev/null || tools/install-missing.sh clang
sanitize="-fsanitize=address,undefined"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESK_FUZZ=ON -DTESK_BUILD_TESTS=OFF -DTESK_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target tesk_fuzzers
mkdir -p build-fuzz/crashes
# Undefined behaviour stops the run like a crash instead of only being printed.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
status=0
for target in build-fuzz/tools/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  mkdir -p "build-fuzz/corpus/$name"
  echo "== $name for ${seconds}s"
  # An input that takes over ten seconds counts as a hang.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -artifact_prefix="build-fuzz/crashes/$name-" \
       "build-fuzz/corpus/$name" "tools/fuzz/seeds/$name" 2>"build-fuzz/$name.log"; then
    echo "$name found a crash: see build-fuzz/$name.log"
    status=1
  else
    tail -n 1 "build-fuzz/$name.log"
  fi
done
exit $status
