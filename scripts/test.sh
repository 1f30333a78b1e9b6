#!/bin/sh
# Builds the normal and the sanitizer build and runs the whole suite in both.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in default asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
