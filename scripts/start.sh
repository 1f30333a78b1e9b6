#!/bin/sh
# Builds the app and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ -x build/default/bin/dishfolio ]; then
    exec build/default/bin/dishfolio "$@"
fi
exec build/default/bin/dishfolio-driver "$@"
