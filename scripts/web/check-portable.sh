#!/bin/sh
# The web build compiles the platform, the screens and the shared drawing (src/host/) with
# emscripten's libc++ 14, which lacks some of C++20's library: the ranges algorithms and views,
# <format>, make_unique_for_overwrite and floating-point from_chars. This check runs in the
# native suite, so a change that uses them fails there too. The shared drawing also stays free
# of either back end: no Qt and no emscripten header.
set -eu
cd "$(dirname "$0")/../.."
found=$(grep -rnE 'std::ranges::|std::views::|#include <(ranges|format)>|std::format\(|_for_overwrite' \
    src --include='*.cpp' --include='*.h' | grep -v '^src/host-qt/' || true)
if [ -n "$found" ]; then
    echo "The web build's libc++ 14 has no ranges algorithms, views, <format> or"
    echo "make_unique_for_overwrite; use the iterator forms (std::find(begin, end, x)),"
    echo "unique_ptr<T[]>(new T[n]) and platform/text helpers instead:"
    echo "$found"
    exit 1
fi
backEnd=$(grep -rnE '#include <(Q[A-Za-z]*|Qt[A-Za-z]*/.*|emscripten.*)>|#include "host-(qt|web)/' \
    src/host --include='*.cpp' --include='*.h' || true)
if [ -n "$backEnd" ]; then
    echo "src/host/ is shared by every host; drawing goes through its Canvas, not a back end:"
    echo "$backEnd"
    exit 1
fi
