#!/bin/sh
# Installs the build into a scratch prefix as `cmake --install --strip` does for a user and checks
# what the desktop gets: the window app stripped and able to start, its resources with the icon
# font as a link to the system's, the icon at every theme size and as SVG, a valid desktop entry
# and metainfo named after the app's id, the manual page, and the driver only as its own
# component. A plain install leaves the programs as built.
# usage: check-install.sh BUILD_DIR APP_ID ICON_FONT
set -eu
build=$1
id=$2
icon_font=$3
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

cmake --install "$build" --prefix "$prefix/plain" >/dev/null
stripped "$prefix/plain/bin/dishfolio" && fail "a plain install stripped bin/dishfolio"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
app=$prefix/bin/dishfolio
if [ ! -x "$app" ]; then
    fail "bin/dishfolio is missing"
elif ! stripped "$app"; then
    fail "bin/dishfolio is not stripped"
elif ! env QT_QPA_PLATFORM=offscreen DISHFOLIO_EXIT_AFTER_FIRST_FRAME=1 "$app" 2>/dev/null; then
    fail "the installed bin/dishfolio does not start"
fi
font=$prefix/share/dishfolio/FontAwesome.otf
[ -L "$font" ] && [ "$(readlink "$font")" = "$icon_font" ] ||
    fail "share/dishfolio/FontAwesome.otf is not a link to $icon_font"
[ -f "$prefix/share/man/man1/dishfolio.1.gz" ] || fail "no manual page"
[ ! -e "$prefix/bin/dishfolio-driver" ] || fail "the driver was installed without its component"
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
    elif [ "$(png_size "$png")" != "$size $size" ]; then
        fail "the ${size}x${size} icon is $(png_size "$png")"
    fi
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<path fill="#ffffff"' "$svg" 2>/dev/null || fail "no scalable icon with its glyph"
desktop-file-validate "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the metainfo does not validate"

cmake --install "$build" --prefix "$prefix" --component driver --strip >/dev/null
driver=$prefix/bin/dishfolio-driver
if [ ! -x "$driver" ]; then
    fail "the driver component has no bin/dishfolio-driver"
elif ! stripped "$driver"; then
    fail "bin/dishfolio-driver is not stripped"
elif ! echo quit | "$driver" >/dev/null; then
    fail "the installed bin/dishfolio-driver does not run"
fi
exit $status
