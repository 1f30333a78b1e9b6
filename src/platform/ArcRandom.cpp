#include "platform/ArcRandom.h"

#ifdef __EMSCRIPTEN__
#include <unistd.h>

namespace {
std::uint32_t entropyWord() {
    std::uint32_t word = 0;
    // The browser's and node's crypto random source; it does not fail for four bytes.
    getentropy(&word, sizeof word);
    return word;
}
} // namespace

extern "C" std::uint32_t arc4random_uniform(std::uint32_t upperBound) {
    if (upperBound < 2) {
        return 0;
    }
    // Draws below the largest multiple of the bound keep every result equally likely.
    const std::uint32_t floor = (0u - upperBound) % upperBound;
    std::uint32_t word = entropyWord();
    while (word < floor) {
        word = entropyWord();
    }
    return word % upperBound;
}
#endif
