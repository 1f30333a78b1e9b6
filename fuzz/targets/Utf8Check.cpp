/*
 * Scans the text one sequence at a time: the lead byte picks the length and the range allowed for
 * the second byte, and the first sequence that does not fit ends the scan with false. Empty text
 * is well formed.
 */
#include "targets/Utf8Check.h"

#include <cstddef>

namespace {
bool inRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}
} // namespace

bool isWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    const auto at = [&](std::size_t k) -> unsigned char {
        // Past the end this reads as 0, which is no continuation byte, so a sequence cut short
        // fails without an out-of-bounds read.
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    while (i < text.size()) {
        const unsigned char b = at(0);
        std::size_t length = 0;
        if (b < 0x80) {
            length = 1;
        } else if (inRange(b, 0xC2, 0xDF)) {
            length = inRange(at(1), 0x80, 0xBF) ? 2 : 0;
        } else if (b >= 0xE0 && b <= 0xEF) {
            // These limits refuse overlong forms after E0 and surrogates after ED, such as ED A0
            // 80.
            const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = b == 0xED ? 0x9F : 0xBF;
            length = inRange(at(1), low, high) && inRange(at(2), 0x80, 0xBF) ? 3 : 0;
        } else if (b >= 0xF0 && b <= 0xF4) {
            const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
            length = inRange(at(1), low, high) && inRange(at(2), 0x80, 0xBF) &&
                             inRange(at(3), 0x80, 0xBF)
                         ? 4
                         : 0;
        }
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        i += length;
    }
    return true;
}
