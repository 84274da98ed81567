#!/usr/bin/env bash
# Set-up, build with AddressSanitizer and UndefinedBehaviorSanitizer, and run
# every test in a private network namespace with only loopback up; the model
# tests run a second time under a German locale. Prints the build's wall and
# CPU time and the test time.
#
# TARNO_JOBS sets the number of parallel compiler jobs; by default one more
# than the usable cores, fewer when memory is short (a sanitizer unity batch
# needs up to about 1.5 GB).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$(date +%s)
build="$root/build/test"
"$root/tools/setup.sh"

export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# On a cache miss ccache takes the headers from the compiler's own
# dependency output instead of running the preprocessor a second time.
export CCACHE_DEPEND=1
# The compilers' heaps on transparent huge pages where the kernel offers
# them on request: a fault per 2 MB instead of per 4 KB, which matters where
# page faults are slow (a virtual machine's). Other glibc versions ignore it.
export GLIBC_TUNABLES="${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}"

cores=$(nproc)
jobs=$(( cores + 1 ))
mem_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${mem_kb:-0}" -gt 0 ]; then
  mem_jobs=$(( mem_kb / 1500000 ))
  [ "$mem_jobs" -ge 1 ] || mem_jobs=1
  [ "$mem_jobs" -ge "$jobs" ] || jobs=$mem_jobs
fi
jobs=${TARNO_JOBS:-$jobs}

TIMEFORMAT="build time: %R s wall, %U s user + %S s system CPU (${jobs} jobs on ${cores} cores)"
time {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNO_SANITIZE=ON -DTARNO_TESTS=ON >/dev/null
  cmake --build "$build" -j "$jobs"
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One test more than cores: a test waiting on its event loop or the fake
# controller leaves its core to the next one.
test_jobs=$(( cores + 1 ))
inner="ip link set lo up && cd '$build' && ctest --output-on-failure -j $test_jobs \
  && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --output-on-failure -j $cores -L '^model$|^settings_records$'"
TIMEFORMAT="test time: %R s wall, %U s user + %S s system CPU"
rc=0
time {
  if [ "$(id -u)" -eq 0 ]; then
    unshare -n bash -c "$inner" || rc=$?
  else
    unshare -rn bash -c "$inner" || rc=$?
  fi
}
echo "total time: $(( $(date +%s) - start )) s"
exit $rc
