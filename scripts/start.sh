#!/bin/sh
# Builds the app and starts it (see scripts/launch.sh for what starts where).
#   scripts/start.sh [--script FILE]   the window (or the driver, on a terminal without display)
#   scripts/start.sh --web [PORT]      the web build, served to the local network (port 8080)
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ "${1:-}" = --web ]; then
    shift
    scripts/web/build.sh
    . scripts/web/emscripten-env.sh
    exec node scripts/web/serve-lan.mjs build/web/site "$@"
fi
exec scripts/launch.sh build/default/bin "$@"
