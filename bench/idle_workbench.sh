#!/bin/bash
# Idle CPU of the workbench with the large project (20,000 addresses, 100
# pages of 100 tiles; a fake controller on loopback), measured from outside
# beside a bare Qt window doing the same work (bench_large_project bare: the
# project read, one page of 100 plain widgets, a connection to the
# controller, a 100 ms timer). Both start at once, each on an X server of
# its own (Xvfb), and are left alone for 10 s; then the share of a core each
# process used over the given span (60 s unless given) is read from
# /proc/<pid>/stat. The workbench starts in the view given (2, the
# visualisation, unless given: the view that shows a page of tiles).
# Goal: the workbench <= 0.3 % of a core. Exits 1 when the goal is missed, 2
# when nothing could be measured.
#
#   bench/idle_workbench.sh [release build dir] [seconds] [view]   (default build/rel, 60, 2)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/rel}
span=${2:-60}
view=${3:-2}
# shellcheck source=bench/large_project_env.sh
. "$here/bench/large_project_env.sh"

env_reset "$view"
env_new_display
ours_display=$env_display
env_new_display
bare_display=$env_display
env_watch "$ours_display" "$work/workbench.png" 10 "$span" workbench >"$work/workbench.figures" &
ours=$!
env_watch "$bare_display" "$work/bare.png" 10 "$span" bare >"$work/bare.figures" &
bare=$!
ok=1
wait "$ours" || ok=0
wait "$bare" || ok=0
ours_line=$(cat "$work/workbench.figures")
bare_line=$(cat "$work/bare.figures")
if [ "$ok" = 0 ]; then
    echo "a window was not drawn: workbench '$ours_line', bare '$bare_line'" >&2
    exit 2
fi
ours_cpu=$(env_figure idle_cpu_pct "$ours_line")
bare_cpu=$(env_figure idle_cpu_pct "$bare_line")

views=([0]=hardware [1]=logic [2]=visualisation [3]="data logger")
echo "large project: 20,000 addresses, 100 pages of 100 tiles; fake controller on 127.0.0.1:$port"
echo "workbench in its ${views[$view]:-$view} view on Xvfb $ours_display, bare Qt window on Xvfb $bare_display; idle over $span s after 10 s"
printf "%-24s %12s %12s  %s\n" "" "workbench" "bare Qt" "target"
printf "%-24s %12s %12s  %s\n" "idle CPU (% of a core)" "$ours_cpu" "$bare_cpu" "<= 0.3"
printf "%-24s %12s %12s\n" "resident set (MB)" "$(env_figure rss_mb "$ours_line")" "$(env_figure rss_mb "$bare_line")"
printf "%-24s %12s %12s\n" "first view (s)" "$(env_figure first_view_s "$ours_line")" "$(env_figure first_view_s "$bare_line")"
if awk -v c="$ours_cpu" 'BEGIN {exit !(c > 0.3)}'; then
    echo "MISSED: the workbench idles above 0.3 % of a core"
    exit 1
fi
echo "goal met"
