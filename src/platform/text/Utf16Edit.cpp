#include "platform/text/Utf16Edit.h"

#include <algorithm>

namespace {
bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
} // namespace

Utf16Edit utf16EditBetween(std::u16string_view before, std::u16string_view after,
                           std::size_t cursor) {
    cursor = std::min(cursor, after.size());
    // The text behind the cursor was not touched; the kept tail never reaches in front of it.
    const std::size_t maxSuffix = std::min(before.size(), after.size() - cursor);
    std::size_t suffix = 0;
    while (suffix < maxSuffix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::size_t maxPrefix = std::min(before.size(), after.size()) - suffix;
    std::size_t prefix = 0;
    while (prefix < maxPrefix && before[prefix] == after[prefix]) {
        ++prefix;
    }
    // Whole characters only: never keep half of a surrogate pair on either side.
    if (prefix > 0 && isHighSurrogate(before[prefix - 1])) {
        --prefix;
    }
    if (suffix > 0 && isLowSurrogate(before[before.size() - suffix])) {
        --suffix;
    }
    const auto location = static_cast<long>(prefix);
    return {{location, static_cast<long>(before.size() - prefix - suffix)},
            {location, static_cast<long>(after.size() - prefix - suffix)}};
}
