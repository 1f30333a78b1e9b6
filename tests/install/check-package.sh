#!/bin/sh
# Makes the Debian package as scripts/package.sh does and checks it as a distribution would:
# lintian without errors or warnings, the Debian packages it links and the icon font's package as
# dependencies, the font as a link to that package's file, a stripped program, the licences, the
# changelog and the manual page; then starts the unpacked program with the system's fonts.
# usage: check-package.sh SOURCE_DIR BUILD_DIR
set -eu
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "package: $*" >&2
    status=1
}

deb=$("$source/scripts/package.sh" "$build" 2>"$work/package.log") ||
    { cat "$work/package.log" >&2; exit 1; }
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian: $(grep -v '^N:' "$work/lintian")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-font-awesome qt6-qpa-plugins libqt6widgets6 libqt6gui6 libicu72 libturbojpeg0 libpugixml1v5; do
    case ", $depends," in
    *", $needed "* | *", $needed,"*) ;;
    *) fail "does not depend on $needed: $depends" ;;
    esac
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "does not recommend qt6-wayland"
[ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "no long description"

root=$work/root
dpkg-deb -x "$deb" "$root"
font=$root/usr/share/dishfolio/FontAwesome.otf
if [ ! -L "$font" ]; then
    fail "the icon font is a copy, not a link to fonts-font-awesome's file"
else
    # Where the link leads once installed, and which package holds that file.
    case $(readlink "$font") in
    /*) installed=$(readlink "$font") ;;
    *) installed=$(realpath -m "/usr/share/dishfolio/$(readlink "$font")") ;;
    esac
    dpkg -S "$installed" 2>/dev/null | grep -q '^fonts-font-awesome:' ||
        fail "the icon font links to $installed, not a file of fonts-font-awesome"
fi
readelf -S "$root/usr/bin/dishfolio" | grep -q -e '\.symtab' -e '\.debug_info' &&
    fail "usr/bin/dishfolio is not stripped"
for license in Expat OFL-1.1; do
    grep -q "^License: $license\$" "$root/usr/share/doc/dishfolio/copyright" ||
        fail "the copyright file has no $license licence"
done
gzip -t "$root/usr/share/doc/dishfolio/changelog.gz" || fail "no changelog"
zcat "$root/usr/share/man/man1/dishfolio.1.gz" | grep -q '^\.SH OPTIONS' || fail "no manual page"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
    fail "the metainfo file does not validate"

# The unpacked program beside the system's fonts, as installed.
ln -s /usr/share/fonts "$root/usr/share/fonts"
env QT_QPA_PLATFORM=offscreen DISHFOLIO_EXIT_AFTER_FIRST_FRAME=1 "$root/usr/bin/dishfolio" \
    2>"$work/start" || fail "the packaged program does not start: $(cat "$work/start")"
exit $status
