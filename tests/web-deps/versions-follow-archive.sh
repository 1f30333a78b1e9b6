#!/bin/sh
# The web build's libraries follow the archive: build-deps.sh takes each source package at the
# version the archive's index serves, whatever it is, so a version superseded by a point release
# cannot stop the build. A local archive serves made-up versions, then newer ones.
# usage: versions-follow-archive.sh SOURCE_DIR
set -eu
deps=$1/scripts/web/build-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/archive"

empty=e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855
# serve REVISION: an index with every package at a version ending in REVISION.
serve() {
    for pkg in freetype icu libjpeg-turbo libpng1.6 pugixml zlib; do
        printf 'Package: %s\nBinary: %s\nVersion: 1:9.%s-1+deb12u%s\nMaintainer: none <none@example.org>\nArchitecture: any\nFormat: 3.0 (quilt)\nDirectory: pool/%s\nChecksums-Sha256:\n %s 0 %s_9.%s-1+deb12u%s.dsc\n\n' \
            "$pkg" "$pkg" "$1" "$1" "$pkg" "$empty" "$pkg" "$1" "$1"
    done >"$work/archive/Sources"
}
expected() {
    for pkg in freetype icu libjpeg-turbo libpng1.6 pugixml zlib; do echo "$pkg 9.$1-1+deb12u$1"; done
}
resolve() {
    DISHFOLIO_DEB_SRC="deb-src [trusted=yes] file:$work/archive ./" \
        bash "$deps" --versions "$work/cache" 2>"$work/err"
}

failed=0
for revision in 1 2; do
    serve $revision
    if ! resolve >"$work/got"; then
        echo "FAIL: the versions were not resolved: $(cat "$work/err")"
        failed=1
    elif ! expected $revision | cmp -s - "$work/got"; then
        echo "FAIL: the archive serves revision $revision, build-deps.sh takes:"
        cat "$work/got"
        failed=1
    fi
done
[ $failed = 0 ] && echo "build-deps.sh takes the versions the archive serves, and the next ones"
exit $failed
