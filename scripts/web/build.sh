#!/bin/sh
# Builds the web build (preset "web"): its libraries first (cached), then the app.
set -eu
cd "$(dirname "$0")/../.."
. scripts/web/emscripten-env.sh
prefix=$(scripts/web/build-deps.sh | tail -n 1)
DISHFOLIO_WEB_DEPS=$prefix cmake --preset web >/dev/null
cmake --build --preset web
