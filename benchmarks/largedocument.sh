#!/usr/bin/env bash
# A large plain document (code page 1250, readings as consultations write them): opening it,
# switching to and from it, saving it and the memory it takes, each against its reference
# measured in the same run. Alternating runs, medians; wall time, with processor time beside it,
# since on a shared machine the wall time also holds the waits for the other processes.
#   benchmarks/largedocument.sh [BUILD_DIR] [RUNS] [MEGABYTES]
#
# References: opening against a bare QTextEdit::setPlainText of the same text (read and decoded
# whole); a switch to or from the document against a switch between two one-line documents;
# saving against reading the file and writing it whole with the same atomic writer (a switch to a
# document of a hundred lines shows what painting a full editor costs on its own); memory
# (peak added by opening, switching and saving) against the file's size.
set -euo pipefail
source "$(dirname "$0")/statistics.sh"
build=${1:-build}
runs=${2:-5}
megabytes=${3:-50}
bench="$build/benchmarks/bench_largedocument"
[[ -x "$bench" ]] || { echo "build $bench first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
doc=$work/document.txt
"$bench" make "$doc" "$megabytes" 2>/dev/null
echo "document: $(stat -c %s "$doc") bytes, $(wc -l < "$doc") lines"

run() { "$bench" "$1" "$doc" 2>/dev/null | tail -n 1; }
run bare >/dev/null; run hexora >/dev/null   # warm the file cache
hex=(); bare=()
for ((i = 0; i < runs; i++)); do
    bare+=("$(run bare)")
    hex+=("$(run hexora)")
done

# field NAME OFFSET LINE...: the number OFFSET places after the word NAME in each line
field() { local name=$1 offset=$2; shift 2; printf '%s\n' "$@" | awk -v n="$name" -v o="$offset" '{for (i = 1; i <= NF; i++) if ($i == n) print $(i + o)}'; }
med() { median $(field "$1" "$2" "${@:3}"); }

printf '%-34s %10s %10s %10s\n' "" "wall ms" "cpu ms" "ratio"
row() { printf '%-34s %10s %10s %10s\n' "$1" "$2" "$3" "$4"; }
ho=$(med open 1 "${hex[@]}"); hoc=$(med open 2 "${hex[@]}")
bo=$(med open 1 "${bare[@]}"); boc=$(med open 2 "${bare[@]}")
row "open, Hexora" "$ho" "$hoc" "$(ratio "$ho" "$bo")"
row "open, bare QTextEdit::setPlainText" "$bo" "$boc" "1"
sm=$(med small 1 "${hex[@]}"); smc=$(med small 2 "${hex[@]}")
aw=$(med away 1 "${hex[@]}"); awc=$(med away 2 "${hex[@]}")
bk=$(med back 1 "${hex[@]}"); bkc=$(med back 2 "${hex[@]}")
row "switch from it (caret at its end)" "$aw" "$awc" "$(ratio "$aw" "$sm")"
row "switch back to it" "$bk" "$bkc" "$(ratio "$bk" "$sm")"
row "switch between one-line documents" "$sm" "$smc" "1"
sc=$(med screen 1 "${hex[@]}"); scc=$(med screen 2 "${hex[@]}")
row "switch to a 100-line document" "$sc" "$scc" "$(ratio "$sc" "$sm")"
sv=$(med save 1 "${hex[@]}"); svc=$(med save 2 "${hex[@]}")
cp=$(med copy 1 "${hex[@]}"); cpc=$(med copy 2 "${hex[@]}")
row "save unchanged" "$sv" "$svc" "$(ratio "$sv" "$cp")"
row "read and write the file whole" "$cp" "$cpc" "1"
file=$(med file 1 "${hex[@]}")
hp=$(med peak 1 "${hex[@]}"); bp=$(med peak 1 "${bare[@]}")
printf '%-34s %10s %10s\n' "" "peak MB" "x file"
printf '%-34s %10s %10s\n' "memory, Hexora (open, switch, save)" "$hp" "$(ratio "$hp" "$file")"
printf '%-34s %10s %10s\n' "memory, bare setPlainText" "$bp" "$(ratio "$bp" "$file")"
printf '%-34s %10s\n' "file" "$file"
