#!/usr/bin/env bash
# Idle memory of Hexora's main window against a bare Qt window with one text edit: the resident
# (RSS) and proportional (PSS) set sizes two seconds after the first paint, alternating runs on a
# virtual display with a window manager, both windows maximised. Prints each run, the medians and
# the ratios.
#   benchmarks/memory.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/statistics.sh"
build=${1:-build}
runs=${2:-5}
bench="$build/benchmarks/bench_startup"
[[ -x "$bench" ]] || { echo "build $bench first"; exit 1; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
source "$(dirname "$0")/virtualdisplay.sh"
run() { on_virtual_display "$bench" "$1" --memory 2>/dev/null | tail -n 1; }
hex_rss=(); hex_pss=(); bare_rss=(); bare_pss=()
for ((i = 0; i < runs; i++)); do
    read -r r p < <(run bare); bare_rss+=("$r"); bare_pss+=("$p")
    read -r r p < <(run hexora); hex_rss+=("$r"); hex_pss+=("$p")
done
echo "bare Qt window RSS/PSS (KiB): ${bare_rss[*]} / ${bare_pss[*]}"
echo "Hexora main window RSS/PSS (KiB): ${hex_rss[*]} / ${hex_pss[*]}"
br=$(median "${bare_rss[@]}"); bp=$(median "${bare_pss[@]}")
hr=$(median "${hex_rss[@]}"); hp=$(median "${hex_pss[@]}")
echo "median RSS: bare $br KiB, Hexora $hr KiB, ratio $(ratio "$hr" "$br")"
echo "median PSS: bare $bp KiB, Hexora $hp KiB, ratio $(ratio "$hp" "$bp")"
