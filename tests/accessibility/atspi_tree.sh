#!/usr/bin/env bash
# Runs atspi_tree.py against the program given: on a virtual display of its own, in a private
# D-Bus session (where the accessibility bus starts on demand), with a temporary home, so that
# nothing of the user's settings, documents or desktop session is touched.
#   atspi_tree.sh PROGRAM
# Exit 77 (skipped) when the tools are missing. In the sanitized build a sanitizer report ends the
# program, which the test then finds gone.
set -u
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in xvfb-run Xvfb dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "skipped: at-spi2-core is missing"; exit 77; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/documents"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime" HEXORA_SETTINGS="$home/config/Hexora2.1.reg"
export HEXORA_DATA_DIR="$home/data/Hexora" HEXORA_DOCUMENTS_DIR="$home/documents"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY
# xvfb-run waits until the display takes connections; -a picks a free one, from a random start
# well away from the numbers other programs on a shared machine use first. When Hexora could not
# use the display after all (another server took the number at the same moment), the run is
# repeated on another. The Python is Debian's, whose pyatspi is installed, whatever python3 a user
# has first on the path.
for attempt in 1 2 3; do
    xvfb-run -a -n $((300 + RANDOM % 600)) -e "$home/xvfb.log" -s "-screen 0 1280x1024x24 -nolisten tcp" \
        dbus-run-session -- /usr/bin/python3 "${HEXORA_ATSPI_SCRIPT:-$here/atspi_tree.py}" "$program" 2>&1 |
        grep -v '^dbus-daemon\['
    status=${PIPESTATUS[0]}
    [[ $status == 3 ]] || break
    echo "the display was lost; again"
done
[[ $status == 0 ]] || { [[ -s "$home/xvfb.log" ]] && cat "$home/xvfb.log"; }
exit "$status"
