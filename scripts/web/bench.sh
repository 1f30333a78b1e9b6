#!/bin/sh
# The web page's load time to its first frame, its transferred size and its idle frames, beside
# the floor page (bench/web/page-bench.mjs), in headless chromium. Needs the web build. A second
# site folder (another build's) is timed in the same rounds, to compare with.
# usage: scripts/web/bench.sh [RUNS] [OTHER_SITE_DIR]
set -eu
cd "$(dirname "$0")/../.."
. scripts/web/emscripten-env.sh
[ tests/web/package-lock.json -ot tests/web/node_modules/.package-lock.json ] ||
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
exec node bench/web/page-bench.mjs build/web/site "${1:-9}" ${2:+"$2"}
