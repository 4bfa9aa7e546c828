#!/usr/bin/env bash
# Installs the Debian packages Hexora needs (only those missing), then configures and builds it
# in build/. Sourced by run.sh and test.sh; safe to run again: a second run only rebuilds what changed.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"

"$repo/scripts/install-packages.sh" "$repo/scripts/debian-packages.txt"

werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXORA_WERROR=$werror
elif [[ "$werror" == ON ]]; then
    cmake -S "$repo" -B "$build" -DHEXORA_WERROR=ON >/dev/null
fi
cmake --build "$build"
