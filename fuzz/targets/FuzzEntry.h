#pragma once

#include "targets/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

// What every libFuzzer entry does with its target's answer: a broken property stops the run,
// so libFuzzer keeps the input as a crash.
inline int runFuzzTarget(const char* name, FuzzFinding (*target)(const std::uint8_t*, std::size_t),
                         const std::uint8_t* data, std::size_t size) {
    if (const FuzzFinding finding = target(data, size)) {
        std::fprintf(stderr, "%s: %s\n", name, finding->c_str());
        std::abort();
    }
    return 0;
}
