#!/usr/bin/env bash
# Set up and run: installs what is missing, builds, and starts Hexora (with the documents named, if any).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/setup.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Hexora needs a graphical display; without one, try: xvfb-run -a scripts/run.sh"
    exit 1
fi
exec "$repo/build/mainwindow/Hexora" "$@"
