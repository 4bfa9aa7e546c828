#!/usr/bin/env bash
# Set up and test: installs what is missing, builds, and runs every test headless through CTest.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/setup.sh"
"$repo/scripts/sanitize.sh"  # the suite once more, under AddressSanitizer and UndefinedBehaviorSanitizer
cd "$repo/build"
exec ctest --output-on-failure -j"$(nproc)"
