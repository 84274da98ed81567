#!/bin/bash
# Start-up figures of the operator program on a large project (20,000
# addresses, 100 pages of 100 tiles), side by side with a bare Qt window (one
# page of 100 plain widgets and a 100 ms timer):
#   - first page painted: seconds from process start to the first paint of a
#     page's control (Qt's own painting log, qt.widgets.painting)
#   - resident set after start-up
#   - idle CPU over a span (60 s unless given), both programs running at once
# Uses an Xvfb display when Xvfb is installed, else the offscreen platform.
#
#   bench/startup_figures.sh [release build dir] [idle seconds]
#   (default build/rel and 60; build the targets tarnovalis and
#   bench_large_project there first, Release)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/rel}
idle=${2:-60}
app=$build/shell/tarnovalis
helper=$build/bench/bench_large_project
for f in "$app" "$helper"; do
    [ -x "$f" ] || { echo "missing $f (build it in Release first)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/startup_figures.XXXXXX)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program opens <install folder>/project/zt_app.ztp; settings go to HOME.
mkdir -p "$work/bin" "$work/project" "$work/home"
cp "$app" "$work/bin/"
"$helper" make "$work/project/zt_app.ztp" >/dev/null 2>&1
export HOME=$work/home

if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 400))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    where="Xvfb $display"
else
    export QT_QPA_PLATFORM=offscreen
    where="offscreen"
fi

# Seconds from process start to the first paint line that matches $2.
first_paint() {
    local log=$work/paint.log
    QT_LOGGING_RULES="qt.widgets.painting=true" QT_MESSAGE_PATTERN="%{time process} %{message}" \
        timeout 8 "$@" >"$log" 2>&1 || true
    grep -m1 -E "^ *[0-9.]+ Drawing QRegion.* of ${PATTERN}" "$log" | awk '{print $1}'
}
PATTERN="CZT_Gui_Control_App" ; ours_paint=$(cd "$work" && first_paint "$work/bin/tarnovalis")
PATTERN="QWidget" ; bare_paint=$(first_paint "$helper" bare)

rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

(cd "$work" && exec "$work/bin/tarnovalis") >/dev/null 2>&1 &
ours=$!
pids+=($ours)
"$helper" bare >/dev/null 2>&1 &
bare=$!
pids+=($bare)
sleep 5
ours_rss=$(rss_mb $ours)
bare_rss=$(rss_mb $bare)
hz=$(getconf CLK_TCK)
o0=$(cpu_ticks $ours); b0=$(cpu_ticks $bare)
sleep "$idle"
o1=$(cpu_ticks $ours); b1=$(cpu_ticks $bare)
ours_cpu=$(awk -v a="$o0" -v b="$o1" -v hz="$hz" -v s="$idle" 'BEGIN {printf "%.2f", (b - a) / hz / s * 100}')
bare_cpu=$(awk -v a="$b0" -v b="$b1" -v hz="$hz" -v s="$idle" 'BEGIN {printf "%.2f", (b - a) / hz / s * 100}')

echo "large project: 20,000 addresses, 100 pages of 100 tiles; $where; idle over $idle s"
printf "%-28s %12s %12s %s\n" "" "tarnovalis" "bare Qt" "target"
printf "%-28s %12s %12s %s\n" "first page painted (s)" "${ours_paint:-?}" "${bare_paint:-?}" "<= 0.8"
printf "%-28s %12s %12s %s\n" "resident set (MB)" "$ours_rss" "$bare_rss" "<= 130"
printf "%-28s %12s %12s %s\n" "idle CPU (%)" "$ours_cpu" "$bare_cpu" "<= 0.5"
