#!/bin/sh
# Builds the app and starts it (see scripts/launch.sh for what starts where).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec scripts/launch.sh build/default/bin "$@"
