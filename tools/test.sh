#!/usr/bin/env bash
# Set-up, build with AddressSanitizer and UndefinedBehaviorSanitizer, and run
# every test in a private network namespace with only loopback up; the model
# tests run a second time under a German locale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/test"
"$root/tools/setup.sh"

export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNO_SANITIZE=ON -DTARNO_TESTS=ON >/dev/null
cmake --build "$build"
echo "build time: $(( $(date +%s) - start )) s"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs=$(nproc)

inner="ip link set lo up && cd '$build' && ctest --output-on-failure -j $jobs \
  && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --output-on-failure -j $jobs -L '^model$|^settings_records$'"
if [ "$(id -u)" -eq 0 ]; then
  unshare -n bash -c "$inner"
else
  unshare -rn bash -c "$inner"
fi
echo "total time: $(( $(date +%s) - start )) s"
