#!/bin/sh
# The keyboard paths with real X key events: Escape on the search bar, Tab to the slider and an
# arrow on it; Tab, return and Shift+Tab down the order form to "Card Number"; Escape to end the
# editing and to go back. The app's script checks what each phase left on screen.
# usage: keyboard-paths.sh DISHFOLIO_BINARY
set -u
app=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x-session.sh"
start_x_session xdotool

# Each phase's keys arrive while the script waits; what they did is checked after the wait.
cat >"$work/script" <<'SCRIPT'
tab Search
tap "Search recipes"
wait 4
expect "egg"
expect-not "Cancel"
expect "Less than 31 minutes"
print
tab Cart
tap Checkout
wait 0.5
tap "Address 1"
wait 4
expect "Rome"
expect "CA"
print
wait 4
print
SCRIPT

QT_QPA_PLATFORM=xcb "$app" --script "$work/script" >"$work/out" 2>"$work/err" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "^Dishfolio\$" | head -n 1)
xdotool windowfocus --sync "$window"
keys() { xdotool key --delay 30 "$@"; }
sleep 1.5
xdotool type --delay 30 "egg"
keys Escape Tab Tab Right Right Left
sleep 4.5
keys Tab Tab
xdotool type --delay 30 "Rome"
keys Return
xdotool type --delay 30 "CA"
keys Tab Tab shift+Tab Tab Tab
sleep 3.5
keys Escape Escape
wait "$pid"
status=$?

failed=0
fail() { echo "FAIL: $*"; failed=1; }
[ "$status" = 0 ] || fail "the script stopped (status $status): $(grep -v '^  \|^navigation\|^tabs\|^window' "$work/err")"
grep -q 'slider "Cooking time" text "31" \[focused\]' "$work/err" ||
    fail "Tab did not reach the slider, or the arrows did not move it a minute"
grep -q 'textField "Card Number" \[focused, editing, sensitive\]' "$work/err" ||
    fail "Tab did not reach \"Card Number\" below the screen"
[ "$(grep -c '^navigation: "Cart"' "$work/err")" = 1 ] ||
    fail "Escape did not end the editing and then go back to the cart"
[ $failed = 0 ] && echo "real X keys: Escape, Tab, Shift+Tab, return and the arrows went where they should"
exit $failed
