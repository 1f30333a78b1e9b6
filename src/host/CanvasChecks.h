#pragma once

#include <cstdio>
#include <cstdlib>

// The painter's checks of how canvas states are used, on in debug and sanitizer builds, where a
// breach says what and where and aborts; release builds keep only the tolerant path after each.
#ifndef NDEBUG
inline constexpr bool kCanvasStatesChecked = true;
#define DF_CANVAS_MISUSE(what)                                                                     \
    (std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, (what)),            \
     std::abort())
#else
inline constexpr bool kCanvasStatesChecked = false;
#define DF_CANVAS_MISUSE(what) ((void)0)
#endif
