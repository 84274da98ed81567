#!/bin/bash
# Start-up figures of the large project (20,000 addresses, 100 pages of 100
# tiles) with a fake controller on loopback that its stored target reaches,
# measured from outside on an X server (Xvfb), for the operator window, the
# workbench started in its hardware view and in its visualisation view, and
# beside them a bare Qt window doing the same work (bench_large_project
# bare: the project read with SQLite, one page of 100 plain widgets, a
# QTcpSocket with the same log-in, a 100 ms timer). Each case runs a number
# of times, the cases in turned order every round, each alone on the display;
# printed are the median and the range of
#   - first view: seconds from the start of the process until its main
#     window is mapped and drawn on the screen, every pixel of it
#   - resident set 3 s after the first view (and the process's peak).
# Goals: operator window first view <= 0.8 s with <= 130 MB; workbench first
# view <= 0.5 s with <= 180 MB in either view. Exits 1 when a goal is missed,
# 2 when nothing could be measured. STARTUP_SHOTS=<folder> keeps the first
# picture of every case and run there, with the program's output.
#
#   bench/startup_figures.sh [release build dir] [runs]   (default build/rel, 3)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/rel}
runs=${2:-3}
# shellcheck source=bench/large_project_env.sh
. "$here/bench/large_project_env.sh"

env_new_display
display=$env_display
cases=(operator workbench_0 workbench_2 bare)
declare -A first rss peak
for c in "${cases[@]}"; do
    first[$c]=""
    rss[$c]=""
    peak[$c]=""
done
failed=0
for r in $(seq 1 "$runs"); do
    for i in "${!cases[@]}"; do
        c=${cases[$(((i + r) % ${#cases[@]}))]}
        program=${c%_*}
        v=${c#*_}
        [ "$v" = "$c" ] && v=0
        env_reset "$v"
        png=$work/${c}_$r.png
        line=$(env_watch "$display" "$png" 3 0 "$program") || {
            echo "$c, run $r: its window was not drawn within 60 s (see $png.log)" >&2
            failed=1
            continue
        }
        first[$c]+=" $(env_figure first_view_s "$line")"
        rss[$c]+=" $(env_figure rss_mb "$line")"
        peak[$c]+=" $(env_figure peak_mb "$line")"
        if [ -n "${STARTUP_SHOTS:-}" ]; then
            mkdir -p "$STARTUP_SHOTS"
            cp "$png" "$png.log" "$STARTUP_SHOTS/"
        fi
    done
done

title() {
    case $1 in
    operator) echo "operator window" ;;
    workbench_0) echo "workbench, hardware view" ;;
    workbench_2) echo "workbench, visualisation view" ;;
    bare) echo "bare Qt window" ;;
    esac
}
goal_s() { case $1 in operator) echo 0.8 ;; workbench_*) echo 0.5 ;; *) echo "" ;; esac; }
goal_mb() { case $1 in operator) echo 130 ;; workbench_*) echo 180 ;; *) echo "" ;; esac; }

echo "large project: 20,000 addresses, 100 pages of 100 tiles; fake controller on 127.0.0.1:$port;"
echo "Xvfb $display (1920x1080); $runs runs, median (range); resident set 3 s after the first view"
printf "%-30s %22s %22s %10s  %s\n" "" "first view (s)" "resident set (MB)" "peak (MB)" "target"
# shellcheck disable=SC2086 # the list is split on purpose
bare_first=$(env_median ${first[bare]})
missed=0
for c in "${cases[@]}"; do
    # shellcheck disable=SC2086 # the lists are split on purpose
    {
        f=$(env_median ${first[$c]})
        fr=$(env_range ${first[$c]})
        m=$(env_median ${rss[$c]})
        mr=$(env_range ${rss[$c]})
        p=$(env_median ${peak[$c]})
    }
    target=""
    verdict=""
    if [ -n "$(goal_s "$c")" ]; then
        target="<= $(goal_s "$c") s, <= $(goal_mb "$c") MB"
        if [ "$f" = "?" ] || awk -v f="$f" -v m="$m" -v gs="$(goal_s "$c")" -v gm="$(goal_mb "$c")" \
            'BEGIN {exit !(f > gs || m > gm)}'; then
            verdict="  MISSED"
            missed=1
        fi
    fi
    printf "%-30s %8s (%11s) %8s (%11s) %10s  %s%s\n" "$(title "$c")" "$f" "$fr" "$m" "$mr" "$p" "$target" "$verdict"
done
for c in operator workbench_0 workbench_2; do
    # shellcheck disable=SC2086
    f=$(env_median ${first[$c]})
    # shellcheck disable=SC2086
    m=$(env_median ${rss[$c]})
    # shellcheck disable=SC2086
    bm=$(env_median ${rss[bare]})
    awk -v t="$(title "$c")" -v f="$f" -v b="$bare_first" -v m="$m" -v bm="$bm" \
        'BEGIN {if (f != "?" && b > 0 && bm > 0) printf "%s against the bare window: first view %.2fx, resident set %.2fx\n", t, f / b, m / bm}'
done
if [ "$failed" = 1 ]; then
    echo "a window was not drawn: figures incomplete"
    exit 2
fi
if [ "$missed" = 1 ]; then
    echo "goals missed"
    exit 1
fi
echo "every goal met"
