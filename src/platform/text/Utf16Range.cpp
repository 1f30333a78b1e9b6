#include "platform/text/Utf16Range.h"

#include "platform/text/Utf16Offsets.h"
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
    // Called on every keystroke with the whole text: well-formed text is not copied to be
    // cleaned, and the range is found in as few passes as the text allows.
    std::string cleaned;
    std::string_view source = text;
    if (firstIllFormedByte(text) != text.size()) {
        cleaned = sanitizeUtf8(text);
        source = cleaned;
    }
    Utf16Offsets offsets;
    offsets.reset(source);
    const Utf16Offsets::Span span = offsets.span(source, utf16Range);
    const std::string inserted = sanitizeUtf8(replacement);
    std::string result;
    result.reserve(source.size() - (span.to - span.from) + inserted.size());
    result.append(source.substr(0, span.from));
    result += inserted;
    result.append(source.substr(span.to));
    return result;
}
