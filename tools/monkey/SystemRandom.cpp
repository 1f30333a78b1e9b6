// The week's shuffle draws with arc4random_uniform. The monkey defines it here, from its seed,
// so that the program's own definition wins over the C library's and a seed replays exactly.
#include "SystemRandom.h"

#include <cstdint>

namespace {
MonkeyRandom& draws() {
    static MonkeyRandom random(0);
    return random;
}
} // namespace

void seedSystemRandom(std::uint64_t seed) {
    draws() = MonkeyRandom(seed ^ 0x5DEECE66Dull);
}

extern "C" std::uint32_t arc4random_uniform(std::uint32_t bound) noexcept {
    return static_cast<std::uint32_t>(draws().below(bound));
}
