#pragma once

// arc4random_uniform: the C library's uniform draw below a bound, without seeding. Where the C
// library has none (emscripten's), the platform supplies it from the system's entropy.
#include <cstdint>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
extern "C" std::uint32_t arc4random_uniform(std::uint32_t upperBound);
#endif
