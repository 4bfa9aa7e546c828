#!/usr/bin/env bash
# Times `hexora-txg encrypt` against OpenSSL's Blowfish (ECB, no padding) on the same 64 MiB
# file, alternating the two, and prints the ratio of their best times. Before timing it checks
# that the two agree: the document hexora-txg writes, each 32-bit word turned round, deciphers
# with OpenSSL, and a document OpenSSL enciphers the same way opens with hexora-txg.
#
#   benchmarks/txg_vs_openssl.sh [path/to/hexora-txg] [runs]
#
# The work files go to a fresh folder under $TMPDIR (default /tmp) and are removed afterwards.
set -euo pipefail

txg=${1:-build/documents/hexora-txg}
runs=${2:-5}
size=$((64 * 1024 * 1024))
openssl_bf=(enc -bf-ecb -nopad -provider legacy -provider default)

[[ -x $txg ]] || { echo "hexora-txg not found at $txg" >&2; exit 2; }
command -v openssl >/dev/null || { echo "openssl is not installed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/txg-vs-openssl.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A fresh random password of 16 characters each time (OpenSSL's Blowfish key length in bytes).
password=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
key=$(printf '%s' "$password" | od -An -tx1 | tr -d ' \n')

# Turns every 32-bit word round: document byte order <-> OpenSSL's (big-endian halves).
swap_words() {
    perl -e 'binmode STDIN; binmode STDOUT;
             while (read(STDIN, my $b, 1 << 20)) { print pack("N*", unpack("V*", $b)) }'
}

now_ns() { date +%s%N; }

head -c "$size" /dev/urandom >"$work/in.bin"

# --- Agreement --------------------------------------------------------------------------
printf '%s\n' "$password" | "$txg" encrypt --password-stdin "$work/in.bin" "$work/doc.txg"
swap_words <"$work/doc.txg" | openssl "${openssl_bf[@]}" -d -K "$key" | swap_words >"$work/doc.plain"
# check block (8) | text | 7 padding bytes of 1 | the count 7
cmp <(tail -c +9 "$work/doc.plain" | head -c "$size") "$work/in.bin"
[[ $(tail -c 8 "$work/doc.plain" | od -An -tx1 | tr -d ' \n') == 0101010101010107 ]]
swap_words <"$work/doc.plain" | openssl "${openssl_bf[@]}" -K "$key" | swap_words >"$work/back.txg"
printf '%s\n' "$password" | "$txg" decrypt --password-stdin "$work/back.txg" "$work/back.bin"
cmp "$work/back.bin" "$work/in.bin"
echo "agreement: hexora-txg and OpenSSL encipher the same blocks (words turned round)"

# --- Timing ------------------------------------------------------------------------------
best_txg=0
best_openssl=0
for ((run = 1; run <= runs; ++run)); do
    start=$(now_ns)
    printf '%s\n' "$password" | "$txg" encrypt --password-stdin "$work/in.bin" "$work/out.txg"
    txg_ns=$(($(now_ns) - start))

    start=$(now_ns)
    openssl "${openssl_bf[@]}" -K "$key" -in "$work/in.bin" -out "$work/out.openssl"
    openssl_ns=$(($(now_ns) - start))

    ((best_txg == 0 || txg_ns < best_txg)) && best_txg=$txg_ns
    ((best_openssl == 0 || openssl_ns < best_openssl)) && best_openssl=$openssl_ns
    printf 'run %d: hexora-txg %4d ms, openssl %4d ms\n' "$run" $((txg_ns / 1000000)) $((openssl_ns / 1000000))
done

mib_per_s() { awk -v b="$size" -v ns="$1" 'BEGIN { printf "%.1f", b / 1048576 / (ns / 1e9) }'; }
printf 'best: hexora-txg %d ms (%s MiB/s), openssl %d ms (%s MiB/s)\n' \
    $((best_txg / 1000000)) "$(mib_per_s "$best_txg")" \
    $((best_openssl / 1000000)) "$(mib_per_s "$best_openssl")"
awk -v t="$best_txg" -v o="$best_openssl" \
    'BEGIN { printf "ratio openssl/hexora-txg: %.2f (above 1: hexora-txg is faster)\n", o / t }'
