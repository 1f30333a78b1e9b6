#!/bin/sh
# The window on a Wayland desktop without X: Debian's weston on its headless backend, the app
# with only WAYLAND_DISPLAY to go by (no DISPLAY, no Qt platform named), as in a Wayland session.
# Its first frame, a scripted tap and a screenshot; Wayland's own protocol log shows that the
# window's surfaces went to the compositor.
# usage: wayland-window.sh DISHFOLIO_BINARY
set -u
app=$(realpath "$1")
command -v weston >/dev/null || { echo "FAIL: no weston (scripts/install-deps.sh installs it)"; exit 1; }
runtime=$(mktemp -d)
compositor=""
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
socket=dishfolio-test

env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so \
    --socket=$socket --width=800 --height=1000 --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "FAIL: weston did not start: $(tail -n 3 "$runtime/weston.log")"; exit 1; }

# The sanitizer builds' settings are kept.
session() {
    env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
        XDG_SESSION_TYPE=wayland ${ASAN_OPTIONS:+"ASAN_OPTIONS=$ASAN_OPTIONS"} \
        ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"} ${UBSAN_OPTIONS:+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} "$@"
}

failed=0
fail() { echo "FAIL: $*"; failed=1; }

session WAYLAND_DEBUG=client DISHFOLIO_EXIT_AFTER_FIRST_FRAME=1 timeout 30 "$app" \
    2>"$runtime/first" >/dev/null
status=$?
[ "$status" = 0 ] || fail "the window did not start (status $status): $(grep '^dishfolio' "$runtime/first")"
grep -q '^dishfolio: first frame painted after' "$runtime/first" || fail "no first frame"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Dishfolio")' "$runtime/first" ||
    fail "the window was not a Wayland toplevel titled Dishfolio"
grep -q 'wl_surface@[0-9]*\.commit()' "$runtime/first" || fail "no surface was committed"

cat >"$runtime/script" <<'SCRIPT'
tab Cart
tap Checkout
expect "Card Number"
screenshot checkout.png
SCRIPT
(cd "$runtime" && session timeout 30 "$app" --script script >/dev/null 2>"$runtime/err")
status=$?
[ "$status" = 0 ] || fail "the script stopped (status $status): $(grep '^line\|^dishfolio' "$runtime/err")"
# A PNG's width and height, from its header.
size=$(od -An -tu1 -j16 -N8 "$runtime/checkout.png" 2>/dev/null | {
    read -r a b c d e f g h && echo "$(((a << 24) + (b << 16) + (c << 8) + d))x$(((e << 24) + (f << 16) + (g << 8) + h))"
})
[ "$size" = 375x667 ] || fail "the screenshot is ${size:-missing}, not the window's 375x667"

[ $failed = 0 ] && echo "Wayland, no X: first frame, a tap to the order form and its screenshot"
exit $failed
