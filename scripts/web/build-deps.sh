#!/bin/bash
# Builds the web build's libraries (zlib, libpng, libjpeg-turbo, FreeType, pugixml, ICU) from
# their Debian source packages with Debian's emscripten, into a cache folder keyed by their
# versions, and writes an ICU data file with only what the app uses. A second run with nothing
# changed does nothing.
#
# Each library is taken at the version Debian bookworm serves now, read from the archive's source
# index on every run: a point release or a security update replaces a version, which then leaves
# the archive, so no version is written down here. A new version builds a new cache folder.
#
# usage: scripts/web/build-deps.sh [--versions] [CACHE]     (default: build/web-deps)
# Prints the prefix it built (CACHE/<key>) as its last line; with --versions, only the version
# of each source package it would build, one "PACKAGE VERSION" a line.
# DISHFOLIO_DEB_SRC: the apt source lines to read instead of bookworm's and its security updates'.
set -euo pipefail

only_versions=0
if [ "${1:-}" = --versions ]; then
    only_versions=1
    shift
fi
here="$(cd "$(dirname "$0")" && pwd)"
cache="${1:-$here/../../build/web-deps}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
jobs="${JOBS:-$(nproc)}"
opt="-Oz"
packages=(freetype icu libjpeg-turbo libpng1.6 pugixml zlib)
work="$cache/work"
mkdir -p "$work/src" "$work/build"

# A private apt configuration: the machine's own source lists are neither read nor changed.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
printf '%s\n' "${DISHFOLIO_DEB_SRC:-deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main}" \
    > "$apt_dir/sources.list"
apt=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$work/apt-cache")

# The index is read anew each run; offline, the one read last time stands in.
if ! "${apt[@]}" update >"$work/apt-update.log" 2>&1 ||
    grep -q -e '^E:' -e '^W: Failed to fetch' "$work/apt-update.log"; then
    if compgen -G "$apt_dir/lists/*Sources*" >/dev/null; then
        echo "build-deps: the archive's index could not be read anew; using the one read before" >&2
    else
        cat "$work/apt-update.log" >&2
        echo "build-deps: cannot read the archive's source index" >&2
        exit 1
    fi
fi
# The version apt would fetch of each source package: the highest the lists serve.
declare -A version=()
for pkg in "${packages[@]}"; do
    dsc="$("${apt[@]}" source --print-uris "$pkg" 2>"$work/$pkg.resolve.log" |
        sed -nE "s/^'[^']*' (${pkg//./\\.}_[^ ]*)\.dsc .*/\1/p")"
    [ -n "$dsc" ] ||
        { cat "$work/$pkg.resolve.log" >&2; echo "build-deps: the archive has no source package $pkg" >&2; exit 1; }
    version[$pkg]="${dsc#"${pkg}_"}"
done
if [ "$only_versions" = 1 ]; then
    for pkg in "${packages[@]}"; do echo "$pkg ${version[$pkg]}"; done
    exit 0
fi

source "$here/emscripten-env.sh"
for tool in emcc emcmake emconfigure emmake dpkg-source node; do
    command -v "$tool" >/dev/null || { echo "build-deps: $tool is missing (scripts/install-deps.sh web)" >&2; exit 1; }
done
icupkg=/usr/sbin/icupkg
[ -x "$icupkg" ] || { echo "build-deps: $icupkg is missing (icu-devtools)" >&2; exit 1; }
emver="$(emcc --version | sed -nE '1s/.* ([0-9]+\.[0-9]+\.[0-9]+).*/\1/p')"

key="$( (for pkg in "${packages[@]}"; do echo "$pkg ${version[$pkg]}"; done; echo "emcc $emver $opt";
         cat "$here/icu-data.list") | sha256sum | cut -c1-12)"
prefix="$cache/$key"
stamps="$prefix/.stamps"
mkdir -p "$stamps"

# fetch PKG: sets src to its unpacked tree, with Debian's patches (security fixes) applied.
fetch() {
    local pkg="$1" v="${version[$1]}"
    local dsc="$work/src/${pkg}_$v.dsc"
    if [ ! -f "$dsc" ]; then
        (cd "$work/src" && "${apt[@]}" source --download-only "$pkg") >"$work/$pkg.fetch.log" 2>&1 &&
            [ -f "$dsc" ] ||
            { cat "$work/$pkg.fetch.log" >&2; echo "build-deps: cannot fetch $pkg $v" >&2; exit 1; }
    fi
    src="$work/src/$pkg-$v"
    if [ ! -d "$src" ]; then
        dpkg-source -x "$dsc" "$src.tmp" >"$work/$pkg.unpack.log" 2>&1 ||
            { cat "$work/$pkg.unpack.log" >&2; exit 1; }
        mv "$src.tmp" "$src"
    fi
}

# build LIB COMMAND...: runs the command in a fresh folder unless LIB's stamp is there.
build() {
    local lib="$1"; shift
    [ -f "$stamps/$lib" ] && return 0
    local dir="$work/build/$lib" log="$work/build/$lib.log" start=$SECONDS
    rm -rf "$dir"; mkdir -p "$dir"
    if ! (cd "$dir" && "$@") >"$log" 2>&1; then
        echo "build-deps: $lib failed; the end of $log:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    touch "$stamps/$lib"
    echo "build-deps: $lib built in $((SECONDS - start)) s" >&2
}

cmake_common=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=$opt -DNDEBUG"
    "-DCMAKE_CXX_FLAGS_RELEASE=$opt -DNDEBUG" "-DCMAKE_INSTALL_PREFIX=$prefix"
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node)" -DBUILD_SHARED_LIBS=OFF)
zlib_paths=("-DZLIB_LIBRARY=$prefix/lib/libz.a" "-DZLIB_INCLUDE_DIR=$prefix/include")
export prefix opt jobs

cmake_lib() { # SOURCE OPTION...
    local source="$1"; shift
    emcmake cmake -S "$source" -B . "${cmake_common[@]}" "$@" && cmake --build . -j"$jobs" &&
        cmake --install .
}

fetch zlib
build zlib bash -c 'cp -a "$0/." . && CFLAGS="$opt" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j"$jobs" libz.a && emmake make install' "$src"

fetch libpng1.6
build libpng cmake_lib "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${zlib_paths[@]}"

fetch libjpeg-turbo
build libjpeg-turbo cmake_lib "$src" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=ON -DWITH_JAVA=OFF

fetch freetype
build freetype cmake_lib "$src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON "${zlib_paths[@]}" \
    "-DPNG_LIBRARY=$prefix/lib/libpng16.a" "-DPNG_PNG_INCLUDE_DIR=$prefix/include"

fetch pugixml
build pugixml cmake_lib "$src" -DPUGIXML_BUILD_TESTS=OFF

fetch icu
icu_src="$src"
icu_version="${version[icu]%%-*}"
tools_version="$(dpkg-query -W -f='${Version}' icu-devtools 2>/dev/null || true)"
[ "${tools_version%%-*}" = "$icu_version" ] ||
    { echo "build-deps: icu-devtools is '$tools_version', the ICU source $icu_version: they must match" >&2; exit 1; }
build_icu() {
    # A cross build reads only config/icucross.{mk,inc} of the native build: point them at
    # Debian's icu-devtools instead of building ICU twice. The data folder is packed below.
    local native="$PWD/native"
    mkdir -p "$native/config" build lib-out
    printf 'CROSS_ICU_VERSION=%s\nTOOLEXEEXT=\nTOOLBINDIR=/usr/sbin\nTOOLLIBDIR=/usr/lib/%s\nINVOKE=\nPKGDATA_INVOKE=\n' \
        "$icu_version" "$(dpkg-architecture -qDEB_HOST_MULTIARCH)" >"$native/config/icucross.mk"
    echo "CURR_FULL_DIR=$native" >"$native/config/icucross.inc"
    cd build
    CPPFLAGS='-DICU_DATA_DIR=\"/icu\"' CFLAGS="$opt" CXXFLAGS="$opt" emconfigure \
        "$icu_src/source/configure" --build=x86_64-pc-linux-gnu --host=wasm32-unknown-linux-gnu \
        --with-cross-build="$native" --prefix="$prefix" --enable-static --disable-shared \
        --with-data-packaging=archive --disable-tools --disable-tests --disable-samples \
        --disable-extras --disable-icuio --disable-layoutex --disable-dyload || return 1
    mkdir -p lib
    for d in stubdata common i18n; do emmake make -j"$jobs" -C "$d" || return 1; done
    for d in stubdata common i18n; do emmake make -C "$d" install || return 1; done
}
build icu build_icu

icu_major="${icu_version%%.*}"
build icu-data bash -c 'grep -Ev "^[[:space:]]*(#|$)" "$0" >items.txt && mkdir -p items &&
    "$1" -x items.txt -d items "$2/source/data/in/icudt$3l.dat" &&
    "$1" --ignore-deps -a items.txt -s items new "icudt$3l.dat" &&
    mkdir -p "$prefix/share/icu" && cp "icudt$3l.dat" "$prefix/share/icu/"' \
    "$here/icu-data.list" "$icupkg" "$icu_src" "$icu_major"

for pkg in "${packages[@]}"; do echo "$pkg ${version[$pkg]}"; done >"$prefix/versions.txt"
echo "$prefix"
