# shellcheck shell=bash
# Shared by startup_figures.sh and idle_workbench.sh (sourced, not run):
# a work folder with copies of the programs, the large project (20,000
# addresses, 100 pages of 100 tiles) and a fake controller on loopback that
# its stored target reaches, X servers (Xvfb) to show the windows on, and the
# measurement of one program's window from outside (bench_large_project
# watch). Needs $build (a Release build with tarnovalis, tarnovalis-forgel and
# bench_large_project). Everything it starts is ended when the script exits.

env_fail() {
    echo "$*" >&2
    exit 2
}

: "${build:?the build folder}"
app=$build/app/tarnovalis
workbench=$build/workbench/tarnovalis-forgel
helper=$build/bench/bench_large_project
for f in "$app" "$workbench" "$helper"; do
    [ -x "$f" ] || env_fail "missing $f (build the targets tarnovalis, tarnovalis-forgel and bench_large_project in Release)"
done
command -v Xvfb >/dev/null || env_fail "Xvfb is not installed: the windows cannot be measured on an X server"
usage=$("$helper" 2>&1 || true)
[[ $usage == *" watch "* ]] || env_fail "$helper was built without the X protocol library (xcb): no watch mode"

# (no "project" in the folder's name: the program would take it for its
# project folder)
work=$(mktemp -d /tmp/tarno_bench.XXXXXX)
env_pids=()
env_cleanup() {
    for p in "${env_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap env_cleanup EXIT

# The operator program opens <install folder>/project/zt_app.ztp, the install
# folder being the parent of the executable's: the programs run from
# $work/bin. Settings go to the work folder's own home.
mkdir -p "$work/bin" "$work/project" "$work/home"
cp "$app" "$workbench" "$work/bin/"
export HOME=$work/home
export XDG_CONFIG_HOME=$work/home/.config
export XDG_RUNTIME_DIR=$work/home/run
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Waits until a file has a first line; prints it.
env_first_line() {
    local _
    for _ in $(seq 1 100); do
        if [ -s "$1" ]; then
            head -n1 "$1"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

"$helper" controller "$work/port" "$work/project/large.ztp" >"$work/controller.log" 2>&1 &
env_pids+=($!)
port=$(env_first_line "$work/port") || env_fail "the fake controller did not start"
"$helper" make "$work/project/large.ztp" "$port" >"$work/make.log" 2>&1 || env_fail "the large project was not written"
cp "$work/project/large.ztp" "$work/large.orig"

# A new X server on a free display, in env_display (":N"). Not to be called
# in a subshell: the server is ended with the script only when its id is
# kept here.
env_new_display() {
    local file n
    file=$(mktemp "$work/display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$file" >>"$work/xvfb.log" 2>&1 &
    env_pids+=($!)
    n=$(env_first_line "$file") || env_fail "Xvfb did not start"
    # shellcheck disable=SC2034 # read by the script that sourced this file
    env_display=":$n"
}

# Settings as a fresh installation that opens the large project at start,
# in view $1 (0 hardware, 2 visualisation); the project files as made.
env_reset() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/tarnovalis-V2"
    printf '[General]\nm_open_last_project_1=1\nm_str_last_project=%s\nm_last_view=%s\n' \
        "$work/project/large.ztp" "$1" >"$XDG_CONFIG_HOME/tarnovalis-V2/Common.conf"
    cp "$work/large.orig" "$work/project/large.ztp"
    cp "$work/large.orig" "$work/project/zt_app.ztp"
}

# The command line of a case: operator, workbench or bare.
env_command() {
    case $1 in
    operator) echo "$work/bin/tarnovalis" ;;
    workbench) echo "$work/bin/tarnovalis-forgel" ;;
    bare) echo "$helper bare $work/project/large.ztp $port" ;;
    esac
}

# One measurement: env_watch <display> <picture> <settle s> <idle s> <case>;
# prints the watcher's line of figures.
env_watch() {
    local display=$1 png=$2 settle=$3 idle=$4
    shift 4
    # shellcheck disable=SC2046 # the command line is split on purpose
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$helper" watch "$png" "$settle" "$idle" $(env_command "$1")
}

# The value of key $1 in a line of figures $2.
env_figure() {
    echo "$2" | tr ' ' '\n' | sed -n "s/^$1=//p"
}

# Median of the numbers given.
env_median() {
    printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "?"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# Lowest and highest of the numbers given, as "low-high".
env_range() {
    printf '%s\n' "$@" | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "-" hi}'
}
