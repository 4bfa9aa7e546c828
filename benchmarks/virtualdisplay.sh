#!/usr/bin/env bash
# Runs a command on a virtual display of 1280 × 1024 with a window manager, as on a desktop, so
# that a window shown maximised is maximised: without one, each window keeps a size of its own
# choosing and the figures would compare windows of different sizes. Sourced by startup.sh and
# memory.sh; needs xvfb-run (package xvfb), openbox and xprop (x11-utils).
#   on_virtual_display COMMAND [ARGS...]
on_virtual_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        openbox >/dev/null 2>&1 &
        wm=$!
        # The window manager is ready once it has announced itself on the root window.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.02
        done
        "$@"
        status=$?
        kill $wm
        exit $status
    ' on_virtual_display "$@"
}

for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/debian-packages.txt lists its package)"; exit 1; }
done
