#!/usr/bin/env bash
# Find in files with no match, against the usual tools on the same documents:
#   plain phase:      the window "Hledat" over 5000 plain documents (code page 1250, a few KB each)
#                     against `LC_ALL=C grep -rliF` on the same folder;
#   enciphered phase: the window over 500 enciphered documents against OpenSSL's Blowfish
#                     deciphering all of them (ECB, one process) piped into `LC_ALL=C grep -cF`.
# Each option set of the window runs with the grep options that mean the same: no "Rozlišovat
# malá a VELKÁ písmena" is -i, "Pouze celá slova" is -w. The runs alternate, the medians are
# compared, and the ratios (Hexora / reference) are printed; the processor times are printed beside
# them, as the wall times of a busy machine wait for the processor too.
#
# Hexora's time is the search alone, from the button to the window's "not found" message, measured
# inside bench_findinfiles; the references are whole commands (their start-up is a millisecond or
# two). OpenSSL enciphers with the big-endian halves of the published cipher, documents with
# little-endian ones: it deciphers the same amount of work into other bytes, which is all a
# timing needs (benchmarks/txg_vs_openssl.sh shows the two agree with the words turned round).
#
# OpenSSL is needed by this benchmark only, not by the build: `apt-get install openssl` (its legacy
# provider, which holds Blowfish, comes with the package on Debian 12).
#
#   benchmarks/findinfiles.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/statistics.sh"
export LC_NUMERIC=C  # decimal points in the times

build=${1:-build}
runs=${2:-11}
bench=$build/benchmarks/bench_findinfiles
openssl_bf=(enc -d -bf-ecb -nopad -provider legacy -provider default)

[[ -x $bench ]] || { echo "build $bench first (ninja -C $build bench_findinfiles)" >&2; exit 2; }
command -v openssl >/dev/null || { echo "openssl is not installed (apt-get install openssl)" >&2; exit 2; }
command -v iconv >/dev/null || { echo "iconv is not installed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/findinfiles.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

# 16 characters: OpenSSL's Blowfish key length, the same bytes for both.
password=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
key=$(printf '%s' "$password" | od -An -tx1 | tr -d ' \n')
plain=$work/plain
enciphered=$work/enciphered

generated=$("$bench" generate "$plain" 5000 "$enciphered" 500 "$password")
echo "5000 plain documents: $(du -sh --apparent-size "$plain" | cut -f1), 500 enciphered: $(du -sh --apparent-size "$enciphered" | cut -f1)"

cp1250() { printf '%s' "$1" | iconv -f UTF-8 -t CP1250; }

# --- Agreement: the window finds what grep finds, in the same first file -----------------------
first_plain=$(sed -n 's/^first plain //p' <<<"$generated")
first_enciphered=$(sed -n 's/^first enciphered //p' <<<"$generated")
found=$("$bench" window "$plain" "Pštrosí pero" "$password" match-case 2>/dev/null | sed -n 's/^found //p')
by_grep=$(LC_ALL=C grep -rlF -- "$(cp1250 'Pštrosí pero')" "$plain" | LC_ALL=C sort | head -n 1)
[[ $found == "$plain/$first_plain" && $by_grep == "$found" ]] ||
    { echo "plain: the window found '$found', grep '$by_grep', expected $first_plain" >&2; exit 1; }
found=$("$bench" window "$enciphered" "pštrosí" "$password" whole-words 2>/dev/null | sed -n 's/^found //p')
[[ $found == "$enciphered/$first_enciphered" ]] ||
    { echo "enciphered: the window found '$found', expected $first_enciphered" >&2; exit 1; }
echo "agreement: the window and grep find the same first plain document; the enciphered one is found too"

# --- Timing --------------------------------------------------------------------------------------
text='hřebíček'  # in no document
pattern=$(cp1250 "$text")

# Runs a command with its output dropped; prints "wall_us cpu_us" (processor time of it and its
# children, to the millisecond). The clock is read without starting a process.
measure() {
    local start end
    start=$EPOCHREALTIME
    { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>"$work/cpu"
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v c="$(<"$work/cpu")" \
        'BEGIN { split(c, t, " "); printf "%d %d\n", (e - s) * 1e6, (t[1] + t[2]) * 1e6 }'
}
grep_plain() { LC_ALL=C grep -rliF "$@" -- "$pattern" "$plain" || true; }
openssl_grep() {
    cat "$enciphered"/*.txg | openssl "${openssl_bf[@]}" -K "$key" | { LC_ALL=C grep -cF "$@" -- "$pattern" || true; }
}
window() { "$bench" window "$1" "$text" "$password" "${@:2}" 2>/dev/null; }
# "wall_us cpu_us" of the window's search on a folder.
window_times() {
    local out
    out=$(window "$@")
    grep -q '^message Zadaný text nebyl nalezen.$' <<<"$out" || { echo "the window found something: $out" >&2; exit 1; }
    printf '%s %s\n' "$(sed -n 's/^wall //p' <<<"$out")" "$(sed -n 's/^cpu //p' <<<"$out")"
}
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

# window options | grep options
option_sets=(
    "|-i"
    "whole-words|-i -w"
    "match-case|"
    "match-case whole-words|-w"
)

printf '\n%-24s %-10s %9s %9s %6s   %9s %9s %6s\n' "options" "phase" "Hexora" "reference" "ratio" "cpu Hex." "cpu ref." "ratio"
for set in "${option_sets[@]}"; do
    read -r -a window_options <<<"${set%%|*}"
    read -r -a grep_options <<<"${set#*|}"
    hw=(); hc=(); gw=(); gc=(); ew=(); ec=(); ow=(); oc=()
    window "$plain" "${window_options[@]}" >/dev/null; grep_plain "${grep_options[@]}" >/dev/null  # warm the caches
    for ((run = 0; run < runs; ++run)); do
        read -r w c < <(window_times "$plain" "${window_options[@]}"); hw+=("$w"); hc+=("$c")
        read -r w c < <(measure grep_plain "${grep_options[@]}"); gw+=("$w"); gc+=("$c")
        read -r w c < <(window_times "$enciphered" "${window_options[@]}"); ew+=("$w"); ec+=("$c")
        read -r w c < <(measure openssl_grep "${grep_options[@]}"); ow+=("$w"); oc+=("$c")
    done
    name=${set%%|*}; name=${name:-(none)}
    for phase in plain enciphered; do
        if [[ $phase == plain ]]; then a=("${hw[@]}"); b=("${gw[@]}"); c=("${hc[@]}"); d=("${gc[@]}"); ref="grep"
        else a=("${ew[@]}"); b=("${ow[@]}"); c=("${ec[@]}"); d=("${oc[@]}"); ref="openssl+grep"; fi
        ma=$(median "${a[@]}"); mb=$(median "${b[@]}"); mc=$(median "${c[@]}"); md=$(median "${d[@]}")
        printf '%-24s %-10s %7s ms %7s ms %6s   %7s ms %7s ms %6s  (reference: %s)\n' "$name" "$phase" \
            "$(ms "$ma")" "$(ms "$mb")" "$(ratio "$ma" "$mb")" "$(ms "$mc")" "$(ms "$md")" "$(ratio "$mc" "$md")" "$ref"
    done
done
echo
echo "medians of $runs alternating runs; ratio = Hexora / reference (target: at most 1.5 in both phases)"
