#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and
# window tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== tests"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERBANOX_BUILD_TESTS=ON -DVERBANOX_BUILD_BENCHMARKS=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVERBANOX_BUILD_TESTS=ON -DVERBANOX_SANITIZE=address,undefined
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -f fuzz/run_fuzzers.sh ]; then
  echo "== fuzzers"
  bash fuzz/run_fuzzers.sh build-fuzz
fi
