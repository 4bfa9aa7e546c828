#!/usr/bin/env bash
# Fuzzing: installs Clang with its libFuzzer and sanitizer runtimes when missing, builds the fuzz
# targets of fuzz/ in build-fuzz/ under AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# them one after another.
#
#   scripts/fuzz.sh                        every target
#   scripts/fuzz.sh TARGET...              the targets named: settingsstore, notescontainer,
#                                          documenttext, documentcipher, bookformat, txg
#
# Each run stops after FUZZ_RUNS executions (10 million) or FUZZ_SECONDS seconds (1800),
# whichever comes first. It starts from the seed corpus in fuzz/corpus/TARGET, which it leaves
# as it is, and keeps the inputs that reach new code in build-fuzz/corpus/TARGET for the next
# run. An input that fails is written to build-fuzz/artifacts/; copy it into the seed corpus once
# the fault is mended, so that every build tests it.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-fuzz"
targets=(settingsstore notescontainer documenttext documentcipher bookformat txg)
(( $# )) && targets=("$@")

"$repo/scripts/install-packages.sh" "$repo/scripts/debian-packages.txt" "$repo/scripts/fuzz-packages.txt"

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DHEXORA_FUZZ=ON -DHEXORA_SANITIZE=ON
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
# The settings, notes and hexora-txg targets write each input to a file: into memory where it can.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    echo "== $target"
    "$build/fuzz/fuzz_$target" -runs="${FUZZ_RUNS:-10000000}" -max_total_time="${FUZZ_SECONDS:-1800}" \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" "$repo/fuzz/corpus/$target"
done
