#!/bin/sh
# Installs the Debian packages the project needs, by what they are for. Safe to run again.
# usage: scripts/install-deps.sh GROUP...
#   window   building and running the window app (scripts/start.sh)
#   web      the web build's toolchain (scripts/start.sh --web, with window)
#   package  making and checking the Debian package (scripts/package.sh)
#   tests    what the suite needs beyond those (scripts/test.sh installs all four)
set -eu
[ $# -gt 0 ] || { sed -n '3,7s/^# \{0,1\}//p' "$0" >&2; exit 2; }

packages=""
for group in "$@"; do
    case $group in
    window)
        packages="$packages g++ cmake ninja-build pkg-config libicu-dev libjpeg62-turbo-dev
libturbojpeg0-dev libpng-dev libfreetype-dev libpugixml-dev fonts-font-awesome
fonts-noto-color-emoji fonts-droid-fallback qt6-base-dev qt6-wayland" ;;
    web)
        packages="$packages emscripten dpkg-dev icu-devtools xz-utils" ;;
    package)
        packages="$packages dpkg-dev file lintian appstream" ;;
    tests)
        packages="$packages clang libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
llvm-14 weston xvfb xauth desktop-file-utils dbus
at-spi2-core python3-pyatspi python3-jsonschema xdotool xclip chromium firefox-esr webkit2gtk-driver locales"
        # The browser tests install their node modules with npm; a Node.js that is not Debian's
        # brings its own npm.
        command -v npm >/dev/null 2>&1 || packages="$packages npm" ;;
    *)
        echo "install-deps: no group $group (window, web, package, tests)" >&2
        exit 2 ;;
    esac
done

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
case " $* " in
*" tests "*)
    if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
        $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi ;;
esac
