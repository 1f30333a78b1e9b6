#!/bin/sh
# Builds the web build (preset "web"): its libraries first (cached), the app's icons (drawn by
# the default build), then the app.
set -eu
cd "$(dirname "$0")/../.."
. scripts/web/emscripten-env.sh
prefix=$(scripts/web/build-deps.sh | tail -n 1)
cmake --preset default >/dev/null
cmake --build --preset default --target dishfolio_icon
DISHFOLIO_WEB_DEPS=$prefix cmake --preset web >/dev/null
cmake --build --preset web
