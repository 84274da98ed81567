#!/bin/bash
# Idle CPU measured from outside, each program beside a bare Qt window doing
# the same work:
#   - the workbench with the large project (20,000 addresses, 100 pages of
#     100 tiles; a fake controller on loopback), beside bench_large_project
#     bare (the project read, one page of 100 plain widgets, a connection to
#     the controller, a 100 ms timer);
#   - the operator window showing a page of 10,000 tiles (the same
#     addresses, one page of 100 x 100 tiles; a fake controller of its own),
#     beside the bare window with 10,000 plain widgets.
# All four start at once, each on an X server of its own (Xvfb), and are left
# alone for 10 s; then the share of a core each process used over the given
# span (60 s unless given) is read from /proc/<pid>/stat. The workbench
# starts in the view given (2, the visualisation, unless given: the view
# that shows a page of tiles).
# Goals: the workbench and the operator window <= 0.3 % of a core each.
# Exits 1 when a goal is missed, 2 when nothing could be measured.
#
#   bench/idle_workbench.sh [release build dir] [seconds] [view]   (default build/rel, 60, 2)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/rel}
span=${2:-60}
view=${3:-2}
# shellcheck source=bench/large_project_env.sh
. "$here/bench/large_project_env.sh"

# The page of 10,000 tiles, with a controller that answers for it.
"$helper" controller "$work/port_page" "$work/page.ztp" >"$work/controller_page.log" 2>&1 &
env_pids+=($!)
port_page=$(env_first_line "$work/port_page") || env_fail "the second fake controller did not start"
"$helper" make "$work/page.ztp" "$port_page" 1 10000 >"$work/make_page.log" 2>&1 || env_fail "the page of 10,000 tiles was not written"

env_reset "$view"
# the operator window opens <install>/project/zt_app.ztp
cp "$work/page.ztp" "$work/project/zt_app.ztp"
cases=(workbench bare operator bare_page)
declare -A display_of pid_of line_of
for c in "${cases[@]}"; do
    env_new_display
    display_of[$c]=$env_display
done
watch_case() {
    local c=$1
    case $c in
    bare_page)
        DISPLAY=${display_of[$c]} QT_QPA_PLATFORM=xcb "$helper" watch "$work/$c.png" 10 "$span" \
            "$helper" bare "$work/page.ztp" "$port_page" 10000
        ;;
    *) env_watch "${display_of[$c]}" "$work/$c.png" 10 "$span" "$c" ;;
    esac
}
for c in "${cases[@]}"; do
    watch_case "$c" >"$work/$c.figures" &
    pid_of[$c]=$!
done
ok=1
for c in "${cases[@]}"; do
    wait "${pid_of[$c]}" || ok=0
done
for c in "${cases[@]}"; do
    line_of[$c]=$(cat "$work/$c.figures")
done
if [ "$ok" = 0 ]; then
    for c in "${cases[@]}"; do
        echo "$c: '${line_of[$c]}'" >&2
    done
    echo "a window was not drawn" >&2
    exit 2
fi
fig() { env_figure "$1" "${line_of[$2]}"; }

views=([0]=hardware [1]=logic [2]=visualisation [3]="data logger")
echo "large project: 20,000 addresses, 100 pages of 100 tiles; fake controller on 127.0.0.1:$port"
echo "page of 10,000 tiles (100 x 100), the same addresses; fake controller on 127.0.0.1:$port_page"
echo "workbench in its ${views[$view]:-$view} view, operator window on the 10,000-tile page, two bare Qt windows;"
echo "each on an Xvfb of its own; idle over $span s after 10 s"
printf "%-24s %12s %12s %14s %12s  %s\n" "" "workbench" "bare (100)" "operator 10k" "bare (10k)" "target"
printf "%-24s %12s %12s %14s %12s  %s\n" "idle CPU (% of a core)" "$(fig idle_cpu_pct workbench)" \
    "$(fig idle_cpu_pct bare)" "$(fig idle_cpu_pct operator)" "$(fig idle_cpu_pct bare_page)" "<= 0.3 (ours)"
printf "%-24s %12s %12s %14s %12s\n" "resident set (MB)" "$(fig rss_mb workbench)" "$(fig rss_mb bare)" \
    "$(fig rss_mb operator)" "$(fig rss_mb bare_page)"
printf "%-24s %12s %12s %14s %12s\n" "first view (s)" "$(fig first_view_s workbench)" "$(fig first_view_s bare)" \
    "$(fig first_view_s operator)" "$(fig first_view_s bare_page)"
missed=0
for c in workbench operator; do
    if awk -v c="$(fig idle_cpu_pct $c)" 'BEGIN {exit !(c == "" || c > 0.3)}'; then
        echo "MISSED: the $c idles above 0.3 % of a core"
        missed=1
    fi
done
[ "$missed" = 0 ] || exit 1
echo "goals met"
