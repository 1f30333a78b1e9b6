#!/bin/sh
# Installs every Debian package the project needs. Safe to run again.
set -eu

packages="g++ clang cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
libicu-dev libjpeg62-turbo-dev libturbojpeg0-dev libpng-dev libfreetype-dev fonts-font-awesome
fonts-noto-color-emoji fonts-droid-fallback
libpugixml-dev qt6-base-dev qt6-wayland weston xvfb xauth libclang-rt-14-dev llvm-14 desktop-file-utils
dbus at-spi2-core python3-pyatspi xdotool xclip
emscripten dpkg-dev file lintian appstream icu-devtools xz-utils chromium firefox-esr webkit2gtk-driver locales"
# The browser tests install their node modules with npm; a Node.js that is not Debian's brings
# its own npm.
command -v npm >/dev/null 2>&1 || packages="$packages npm"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

# A locale that writes decimals with a comma, for the tests that the app's texts do not follow it.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
