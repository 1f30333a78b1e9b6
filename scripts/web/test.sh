#!/bin/sh
# The web build's checks: every driver script in tests/driver-scripts acts out the same in the
# WebAssembly driver under node, and in the web page in headless chromium, as in the native
# driver (standard output, what the driver says, status); then the page's start when its code
# comes untyped or not at all, its first frame at three phones' sizes, a phone turned mid-use,
# Back through the history, the phone's keyboard over the order form, the page as a home screen
# installs it, its pictures, the page by touch and keyboard, text from its input converted as
# the native hosts do, the page as a screen reader finds it, offline after its first visit, a
# new build taken as one set, and a card number typed into it kept in the form; then in each
# engine (chromium, firefox-esr, and WebKit's WebKitWebDriver under Xvfb) the page's launch,
# touch, text, screen print, wrapping and offline reload.
# Needs the native build (build/default) and the web build (scripts/web/build.sh).
set -eu
cd "$(dirname "$0")/../.."
. scripts/web/emscripten-env.sh
native=build/default/bin/dishfolio-driver
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for script in tests/driver-scripts/*.txt; do
    name=$(basename "$script" .txt)
    set +e
    "$native" "$script" >"$work/native.out" 2>"$work/native.err"
    echo "status $?" >>"$work/native.err"
    node scripts/web/run-driver.mjs build/web "$script" >"$work/web.out" 2>"$work/web.err"
    echo "status $?" >>"$work/web.err"
    set -e
    if cmp -s "$work/native.out" "$work/web.out" && cmp -s "$work/native.err" "$work/web.err"; then
        echo "web driver: $name: same as native"
    else
        echo "web driver: $name: differs from native"
        diff "$work/native.out" "$work/web.out" | head -n 20 || true
        diff "$work/native.err" "$work/web.err" | head -n 20 || true
        failed=1
    fi
done
# The lock file pins puppeteer-core and everything it brings, by hash.
[ tests/web/package-lock.json -ot tests/web/node_modules/.package-lock.json ] ||
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/driver-in-page.mjs build/web/site "$native" || failed=1
for check in module-start first-frame screen-change back keyboard installed pictures typical-path text-input screen-reader offline updates card-privacy; do
    node "tests/web/$check.mjs" build/web/site || failed=1
done
node tests/web/engines.mjs build/web/site "$native" chromium firefox webkit || failed=1
# Speed and size beside the floor page; an idle page requests no frames.
node bench/web/page-bench.mjs build/web/site 3 || failed=1
exit $failed
