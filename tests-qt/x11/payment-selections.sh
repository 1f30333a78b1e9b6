#!/bin/sh
# The card number typed, selected and copied in the window with real X key events, then looked
# for from other programs: X's clipboard and primary selection (xclip) and the whole AT-SPI tree.
# An address typed and copied the same way first shows that the look-up works.
# usage: payment-selections.sh DISHFOLIO_BINARY
set -u
app=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x-session.sh"
start_x_session xdotool xclip dbus-run-session

number="4929123456789012"
address="harness-check"
# The app waits at each step while the keys arrive, and stays up on another tab at the end so
# that its clipboard can be asked for.
cat >"$work/script" <<SCRIPT
tab Cart
tap Checkout
tap "Address 1"
wait 3
tap "Card Number"
wait 5
back
tab Week
wait 6
SCRIPT

dbus-run-session -- sh -c '
    work=$2 here=$5
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 0.5
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" --script "$2/script" \
        >"$2/out" 2>"$2/err" &
    app=$!
    window=$(xdotool search --sync --onlyvisible --name "^Dishfolio\$" | head -n 1)
    xdotool windowfocus --sync "$window"
    keys() { xdotool key --delay 20 "$@"; }
    sleep 1
    xdotool type --delay 20 "$3"
    keys ctrl+a ctrl+c
    sleep 0.5
    xclip -o -selection clipboard >"$2/address-clipboard" 2>/dev/null
    xclip -o -selection primary >"$2/address-primary" 2>/dev/null
    sleep 2.5
    xdotool type --delay 20 "$4"
    keys ctrl+a ctrl+c ctrl+Insert shift+Home End shift+Left shift+Left ctrl+x shift+Delete
    sleep 0.5
    atspi() {
        if /usr/bin/python3 -c "import gi; gi.require_version(\"Atspi\", \"2.0\")" 2>/dev/null; then
            timeout 10 /usr/bin/python3 -W ignore "$here/atspi-dump.py" >"$work/atspi-$1" 2>&1
        fi
    }
    atspi form
    for mode in clipboard primary secondary; do
        timeout 5 xclip -o -selection "$mode" >"$2/form-$mode" 2>/dev/null
    done
    sleep 2.5
    for mode in clipboard primary secondary; do
        timeout 5 xclip -o -selection "$mode" >"$2/after-$mode" 2>/dev/null
    done
    # The script leaves the form in its own time: the tree is read again until the form is gone.
    for try in 1 2 3 4 5 6; do
        atspi after
        grep -q "\"Card Number\"" "$work/atspi-after" || break
        sleep 0.5
    done
    wait "$app"
    echo $? >"$2/status"
    kill "$bus" 2>/dev/null
' sh "$app" "$work" "$address" "$number" "$here"

failed=0
fail() { echo "FAIL: $*"; failed=1; }
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "the app did not end well: $(cat "$work/err")"
[ "$(cat "$work/address-clipboard")" = "$address" ] || fail "the address was not copied: the look-up sees nothing"
[ "$(cat "$work/address-primary")" = "$address" ] || fail "the address selection was not offered: the look-up sees nothing"
for when in form after; do
    for mode in clipboard primary secondary; do
        # The address has no digit: any digit there comes from the card number.
        grep -q "[0-9]" "$work/$when-$mode" &&
            fail "the $mode selection holds a part of the card number ($when)"
    done
    [ "$(cat "$work/$when-clipboard")" = "$address" ] ||
        fail "the clipboard lost what the address row copied ($when)"
done
if [ -f "$work/atspi-form" ]; then
    grep -q '"Card Number"' "$work/atspi-form" || fail "the form's AT-SPI tree was not read: $(cat "$work/atspi-form")"
    grep -q '"Week"' "$work/atspi-after" || fail "the AT-SPI tree was not read at the end: $(cat "$work/atspi-after")"
    # While the form shows, the row's own object reads its text to the person who typed it;
    # no second object (the line edit) holds it, and nothing does once the form is gone.
    holders=$(grep -c "4929\|5678\|9012" "$work/atspi-form" || true)
    [ "$holders" = 1 ] && grep "4929" "$work/atspi-form" | grep -q '"Card Number"' ||
        fail "on the form, $holders AT-SPI objects hold the card number (only its row should)"
    grep -n "4929\|5678\|9012" "$work/atspi-after" &&
        fail "after the form, the AT-SPI tree holds the card number"
    [ $failed = 0 ] && echo "AT-SPI tree: $(wc -l <"$work/atspi-form") objects on the form, the card number in its row alone; $(wc -l <"$work/atspi-after") after, the number in none"
else
    echo "AT-SPI tree not read: no AT-SPI client (python3-gi, gir1.2-atspi-2.0)"
fi
grep -n "4929\|5678" "$work/out" "$work/err" && fail "the app wrote the card number"
exit $failed
