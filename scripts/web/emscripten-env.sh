# Sourced by the web build scripts: Debian's emscripten with Debian's node modules and python.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Node 18+ has a global fetch(), which emscripten 3.1.6's loader then uses on file paths.
case "${NODE_OPTIONS:-}" in *--no-experimental-fetch*) ;; *) export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}" ;; esac
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=/usr/bin/python3
