#!/usr/bin/env bash
# Set-up, build with AddressSanitizer and UndefinedBehaviorSanitizer, and run
# every test as on a new machine: in a private network namespace with only
# loopback up and a private mount namespace whose /tmp is a new empty tmpfs,
# with an empty home there (no caches, settings or files of earlier runs);
# the model tests run a second time under a German locale. Prints the
# build's wall and CPU time and the test time.
#
# --release builds and tests RelWithDebInfo without the sanitizers instead,
# in build/test-rel.
#
# TARNO_JOBS sets the number of parallel compiler jobs and tests; by default
# one more than the usable cores, fewer compiler jobs when memory is short (a
# sanitizer unity batch needs up to about 1.5 GB).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)
start=$(date +%s)
build="$root/build/test"
config=(-DCMAKE_BUILD_TYPE=Debug -DTARNO_SANITIZE=ON)
case "${1:-}" in
  "") ;;
  --release)
    build="$root/build/test-rel"
    config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNO_SANITIZE=OFF) ;;
  *) echo "usage: $0 [--release]" >&2; exit 2 ;;
esac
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
  cmake -S "$root" -B "$build" -G Ninja "${config[@]}" -DTARNO_TESTS=ON >/dev/null
  cmake --build "$build" -j "$jobs"
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One test more than cores: a test waiting on its event loop or the fake
# controller leaves its core to the next one.
test_jobs=${TARNO_JOBS:-$(( cores + 1 ))}
second_jobs=$(( test_jobs < cores ? test_jobs : cores ))
# Inside the namespaces: a new empty /tmp (the tree is mounted back where it
# lay under /tmp), home, caches and runtime folder in it, loopback up. The
# pictures the tests keep start empty too.
inner='set -e
exec 3<"$ROOT"
mount -t tmpfs -o mode=1777 tmpfs /tmp
case "$ROOT/" in /tmp/*) mkdir -p "$ROOT" && mount -c --bind /proc/self/fd/3 "$ROOT" ;; esac
exec 3<&-
mkdir -p /tmp/home /tmp/runtime
chmod 700 /tmp/runtime
export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime
unset TMPDIR XDG_CACHE_HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME
ip link set lo up
rm -rf "$BUILD/test-shots" "$BUILD/test_home"
cd "$BUILD"
ctest --output-on-failure -j "$TEST_JOBS"
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ctest --output-on-failure -j "$SECOND_JOBS" -L "^model$|^settings_records$"'
export ROOT="$root" BUILD="$build" TEST_JOBS="$test_jobs" SECOND_JOBS="$second_jobs"
# Unprivileged, a user namespace of its own gives the rights to both.
user_ns=()
[ "$(id -u)" -eq 0 ] || user_ns=(-r)
TIMEFORMAT="test time: %R s wall, %U s user + %S s system CPU"
rc=0
time {
  unshare "${user_ns[@]}" -m -n bash -c "$inner" || rc=$?
}
echo "total time: $(( $(date +%s) - start )) s"
exit $rc
