#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into the build directory given as the first argument, and runs each for a
# bounded time. Exits non-zero on any finding.
#
#   fuzz/run_fuzzers.sh BUILD_DIR [SECONDS_PER_TARGET]   (default 15 seconds each)
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 BUILD_DIR [SECONDS_PER_TARGET]" >&2
  exit 2
fi
src_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
seconds="${2:-15}"
targets=(containment find_bytes table_scan whole_word)

CC=clang-14 CXX=clang++-14 cmake -S "$src_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERBANOX_BUILD_UI=OFF -DVERBANOX_BUILD_TESTS=OFF -DVERBANOX_BUILD_BENCHMARKS=OFF \
  -DVERBANOX_BUILD_FUZZERS=ON -DVERBANOX_SANITIZE=address,undefined </dev/null
ninja -C "$build_dir" "${targets[@]/%/_fuzzer}" </dev/null

# A few seeds with words of the dictionary's kind, so that the search starts
# from real shapes of input. Layouts are those read by each target.
seed() {  # seed TARGET NAME BYTES-AS-PRINTF-FORMAT
  mkdir -p "$build_dir/fuzz-corpus/$1"
  printf "$3" >"$build_dir/fuzz-corpus/$1/$2"
}
seed containment a '\005\000hundoBONA HUNDO!'
seed containment b '\003\000\341rv\301RV\315Z'
seed containment c '\001\000 \000 \377'
seed find_bytes a '\000\003\000abcxxabxabcx'
seed find_bytes b '\001\011\000the needle is somewhere in this haystack, twice: needle'
seed table_scan a '\003\000kaj\000\011\005kutya\003kaj\001 \012hundo kaj \000\003KAJ'
seed whole_word a '\000\005\000hundobona hundo!'
seed whole_word b '\003\005\000kutyan\351met juh\341sz(kutya)'
seed whole_word c '\002\001\000 \040'

status=0
for t in "${targets[@]}"; do
  echo "== ${t}_fuzzer: ${seconds} s"
  artifacts="$build_dir/fuzz-artifacts/$t/"
  mkdir -p "$artifacts" "$build_dir/fuzz-work/$t"
  # The working corpus grows in fuzz-work; the seeds stay as they are.
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
       UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$build_dir/fuzz/${t}_fuzzer" -max_total_time="$seconds" -max_len=2100 \
         -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
         -artifact_prefix="$artifacts" \
         "$build_dir/fuzz-work/$t" "$build_dir/fuzz-corpus/$t" </dev/null; then
    echo "!! ${t}_fuzzer found a problem; the input is in $artifacts" >&2
    status=1
  fi
done
exit $status
