#!/bin/sh
# Installs the build into a scratch prefix as `cmake --install` does for a user and checks what
# the desktop gets: the window app stripped and able to start, its resources, the icon at every
# theme size and as SVG, a valid desktop entry, and the driver only as its own component.
# usage: check-install.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() {
    echo "install: $*" >&2
    status=1
}
stripped() {
    ! readelf -S "$1" | grep -q -e '\.symtab' -e '\.debug_info'
}
# Width and height from a PNG's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | {
        read -r a b c d e f g h
        echo "$(((a << 24) + (b << 16) + (c << 8) + d)) $(((e << 24) + (f << 16) + (g << 8) + h))"
    }
}

cmake --install "$build" --prefix "$prefix" >/dev/null
app=$prefix/bin/dishfolio
if [ ! -x "$app" ]; then
    fail "bin/dishfolio is missing"
elif ! stripped "$app"; then
    fail "bin/dishfolio is not stripped"
elif ! env QT_QPA_PLATFORM=offscreen DISHFOLIO_EXIT_AFTER_FIRST_FRAME=1 "$app" 2>/dev/null; then
    fail "the installed bin/dishfolio does not start"
fi
[ ! -e "$prefix/bin/dishfolio-driver" ] || fail "the driver was installed without its component"
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/dishfolio.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
    elif [ "$(png_size "$png")" != "$size $size" ]; then
        fail "the ${size}x${size} icon is $(png_size "$png")"
    fi
done
svg=$prefix/share/icons/hicolor/scalable/apps/dishfolio.svg
grep -q '<path fill="#ffffff"' "$svg" 2>/dev/null || fail "no scalable icon with its glyph"
desktop-file-validate "$prefix/share/applications/dishfolio.desktop" ||
    fail "the desktop entry does not validate"

cmake --install "$build" --prefix "$prefix" --component driver >/dev/null
driver=$prefix/bin/dishfolio-driver
if [ ! -x "$driver" ]; then
    fail "the driver component has no bin/dishfolio-driver"
elif ! stripped "$driver"; then
    fail "bin/dishfolio-driver is not stripped"
elif ! echo quit | "$driver" >/dev/null; then
    fail "the installed bin/dishfolio-driver does not run"
fi
exit $status
