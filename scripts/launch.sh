#!/bin/sh
# Starts the built app: its window where there is a display; on a terminal without one, the same
# app as text in the interactive driver.
# usage: scripts/launch.sh BIN_DIR [--script FILE]
set -eu
bin=$1; shift
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ] && [ -t 0 ]; then
    echo "No display here, so Dishfolio runs as text in its driver (help lists the commands);" \
        "for the window, start it in a desktop session." >&2
    # A window script is a driver script.
    if [ "${1:-}" = --script ] && [ $# -eq 2 ]; then
        set -- "$2"
    fi
    exec "$bin/dishfolio-driver" "$@"
fi
if [ -x "$bin/dishfolio" ]; then
    exec "$bin/dishfolio" "$@"
fi
exec "$bin/dishfolio-driver" "$@"
