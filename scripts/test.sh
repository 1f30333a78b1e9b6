#!/bin/sh
# Builds the normal and the sanitizer build and runs the whole suite in both (the Debian package
# and lintian in the normal one), builds the WebAssembly build and checks it against the native
# one, then fuzzes every target briefly.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh window web package tests
for preset in default asan; do
    cmake --preset "$preset" -DDISHFOLIO_TESTS=ON >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
# The WebAssembly build, its libraries from Debian's sources (cached in build/web-deps).
scripts/web/build.sh
scripts/web/test.sh
# A short fuzzing run of every target (the long runs are in docs/reliability.md).
scripts/fuzz.sh 20
