#!/bin/sh
# Builds the app and starts it (see scripts/launch.sh for what starts where), installing only what
# that takes (scripts/install-deps.sh window, and web for --web) and building only the app.
#   scripts/start.sh [--script FILE]   the window (or the driver, on a terminal without display)
#   scripts/start.sh --web [PORT]      the web build, served to the local network (port 8080)
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
    shift
    scripts/install-deps.sh window web
    scripts/web/build.sh
    . scripts/web/emscripten-env.sh
    exec node scripts/web/serve-lan.mjs build/web/site "$@"
fi
scripts/install-deps.sh window
cmake --preset default >/dev/null
cmake --build --preset default --target dishfolio dishfolio-driver
exec scripts/launch.sh build/default/bin "$@"
