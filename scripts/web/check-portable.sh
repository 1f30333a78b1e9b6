#!/bin/sh
# The web build compiles the platform and the screens with emscripten's libc++ 14, which lacks
# some of C++20's library: the ranges algorithms and views, <format>, make_unique_for_overwrite
# and floating-point from_chars. This check runs in the native suite, so a change that uses
# them fails there too.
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
