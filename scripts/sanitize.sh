#!/usr/bin/env bash
# The test suite a second time, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/. A sanitizer report fails the test it comes from. scripts/test.sh runs this after
# the set-up, which installed all it needs: GCC brings the sanitizers' runtimes.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-asan"

# UndefinedBehaviorSanitizer would go on after a report; the first one ends the program here.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# No strict_string_checks: with it, the X keyboard library's strndup of a terminated string
# shorter than its bound is reported whenever a program starts on a display.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXORA_SANITIZE=ON
fi
# The build runs a program of its own, the picture generator, under the same watch.
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
