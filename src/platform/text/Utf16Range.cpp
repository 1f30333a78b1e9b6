#include "platform/text/Utf16Range.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <climits>

namespace {

long utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

} // namespace

long utf16Length(std::string_view text) {
    if (isAscii(text)) {
        return static_cast<long>(text.size());
    }
    long units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        units += utf16Units(decodeUtf8(text, pos));
    }
    return units;
}

std::size_t utf8OffsetForUtf16(std::string_view text, long utf16Offset) {
    if (utf16Offset <= 0) {
        return 0;
    }
    if (isAscii(text)) {
        return std::min(static_cast<std::size_t>(utf16Offset), text.size());
    }
    long units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        units += utf16Units(decodeUtf8(text, next));
        if (units > utf16Offset) {
            return pos;
        }
        pos = next;
    }
    return pos;
}

NSRange clampedRange(std::string_view text, NSRange utf16Range) {
    const long total = utf16Length(text);
    const long length = std::max(utf16Range.length, 0L);
    const long requestedEnd =
        utf16Range.location > LONG_MAX - length ? LONG_MAX : utf16Range.location + length;
    long start = std::clamp(utf16Range.location, 0L, total);
    long end = std::clamp(requestedEnd, start, total);
    const bool caret = start == end;
    if (total != static_cast<long>(text.size())) {
        // Only multi-byte characters can take two units: find the pairs the ends fall into.
        long units = 0;
        for (std::size_t pos = 0; pos < text.size() && units < end;) {
            const long width = utf16Units(decodeUtf8(text, pos));
            if (width == 2 && start == units + 1) {
                start = units;
            }
            if (width == 2 && end == units + 1) {
                end = units + 2;
            }
            units += width;
        }
    }
    // A caret inside a pair stays a caret, at the pair's start.
    return {start, caret ? 0 : end - start};
}

std::string stringByReplacingCharactersInRange(std::string_view text, NSRange utf16Range,
                                               std::string_view replacement) {
    const std::string clean = sanitizeUtf8(text);
    const NSRange range = clampedRange(clean, utf16Range);
    const std::size_t from = utf8OffsetForUtf16(clean, range.location);
    const std::size_t to = utf8OffsetForUtf16(clean, range.location + range.length);
    std::string result = clean.substr(0, from);
    result += sanitizeUtf8(replacement);
    result.append(clean, to);
    return result;
}
