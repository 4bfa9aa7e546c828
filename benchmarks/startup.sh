#!/usr/bin/env bash
# Start-up of Hexora's main window (without the splash wait) against a bare Qt main window with
# one text edit, alternating runs on a virtual display with a window manager, both windows
# maximised. Prints each run and the medians. One run varies by a fifth on a shared machine of two
# cores; the median of 31 pairs moves by a few hundredths.
#   benchmarks/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/statistics.sh"
build=${1:-build}
runs=${2:-31}
bench="$build/benchmarks/bench_startup"
[[ -x "$bench" ]] || { echo "build $bench first"; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
source "$(dirname "$0")/virtualdisplay.sh"
run() { on_virtual_display "$bench" "$1" 2>/dev/null | tail -n 1; }
run bare >/dev/null; run hexora >/dev/null   # warm the file cache
hex=(); bare=()
for ((i = 0; i < runs; i++)); do
    bare+=("$(run bare)")
    hex+=("$(run hexora)")
done
echo "bare Qt window (ms): ${bare[*]}"
echo "Hexora main window (ms): ${hex[*]}"
b=$(median "${bare[@]}"); h=$(median "${hex[@]}")
echo "median: bare $b ms, Hexora $h ms, ratio $(ratio "$h" "$b")"
