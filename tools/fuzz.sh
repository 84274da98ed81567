#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (and
# AddressSanitizer, UndefinedBehaviorSanitizer) and fuzzes each for a set
# time, starting from its committed corpus.
#
#   tools/fuzz.sh [seconds per target] [target ...]   (default 120, all)
#
# New inputs go to build/fuzz/corpus/<target>; faults to
# build/fuzz/faults/<target>/ (crash-*, leak-*, timeout-*). Copy a fault into
# tests/fuzz/corpus/<target>/ with its fix, so that the normal test build
# replays it from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
seconds=${1:-120}
shift || true

"$root/tools/setup.sh" --fuzz

export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTARNO_SANITIZE=ON -DTARNO_FUZZ=ON -DTARNO_TESTS=ON >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/tests/fuzz/fuzz_*.cpp; do
    n=$(basename "$f" .cpp)
    targets+=("${n#fuzz_}")
  done
fi
cmake --build "$build" -j4 --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:allocator_may_return_null=0"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME="$build/home"

status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  faults="$build/faults/$t"
  mkdir -p "$corpus" "$faults"
  echo "=== $t: ${seconds} s"
  if ! "$build/tests/fuzz/fuzz_$t" "$corpus" "$root/tests/fuzz/corpus/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
      -artifact_prefix="$faults/" -print_final_stats=1 >"$build/$t.log" 2>&1; then
    echo "!!! $t: fault found, see $build/$t.log and $faults"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$build/$t.log" | sed "s/^/    /" || true
done
exit $status
