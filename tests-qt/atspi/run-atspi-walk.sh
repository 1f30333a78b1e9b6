#!/bin/sh
# Runs the AT-SPI walk (atspi_walk.py) against the window host: a virtual display of its own,
# a session bus that starts the accessibility bus and its registry on demand, and the system's
# python3, where python3-pyatspi lives (a python3 first on PATH may be another one).
# Usage: run-atspi-walk.sh DISHFOLIO_BINARY
set -eu
binary=$1
here=$(dirname "$0")

missing() {
    echo "FAILED: $1 is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
}
command -v Xvfb >/dev/null || missing "Xvfb (xvfb)"
command -v dbus-run-session >/dev/null || missing "dbus-run-session (dbus)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing "python3-pyatspi"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || missing "the accessibility bus (at-spi2-core)"

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "FAILED: the virtual display did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
XDG_RUNTIME_DIR="$work"
export XDG_RUNTIME_DIR

timeout 120 dbus-run-session -- /usr/bin/python3 "$here/atspi_walk.py" "$binary"
