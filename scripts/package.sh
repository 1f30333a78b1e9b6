#!/bin/sh
# Makes the Debian package of the window app (packaging/Package.cmake) from a build tree, the
# default preset's unless named, and prints its path (dpkg-dev and file: scripts/install-deps.sh
# package). Install it with: apt install ./FILE.deb
# usage: scripts/package.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/default}")
[ -f "$build/CPackConfig.cmake" ] || {
    echo "package: $build is not a configured build of the window app" >&2
    exit 1
}
cmake --build "$build" --target dishfolio dishfolio_icon dishfolio_docs dishfolio_resources >&2
rm -f "$build"/dishfolio_*.deb
(cd "$build" && cpack -G DEB -B "$build" >&2)
ls "$build"/dishfolio_*.deb
