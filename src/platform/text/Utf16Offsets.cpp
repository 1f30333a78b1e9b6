/*
 * Maps UTF-16 ranges to byte ranges in UTF-8 text without rescanning it for each edit. A reset
 * counts the text, span finds both ends of a range through locate, and replaced carries the length
 * and the known place over an edit. The text itself is not stored, so span must be given exactly
 * the text that reset and the later replaced calls have accounted for.
 */
#include "platform/text/Utf16Offsets.h"

#include "platform/text/Utf16Range.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Bytes of the well-formed sequence that starts with this byte.
std::size_t sequenceLength(char lead) {
    const auto b = static_cast<unsigned char>(lead);
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

} // namespace

void Utf16Offsets::reset(std::string_view text) {
    // Well-formed: every byte but a continuation starts a unit, a four-byte lead two.
    long units = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        units += static_cast<long>((b & 0xC0) != 0x80) + static_cast<long>(b >= 0xF0);
    }
    length_ = units;
    known_ = {length_, text.size()};
}

// Steps over whole characters, so an offset inside a pair ends at the pair's start from either
// direction. With "a", U+1F600, "b" (4 units, 6 bytes), offset 2 walked back from the end passes
// {4, 6}, {3, 5} and {1, 1}, and sets insidePair.
Utf16Offsets::Place Utf16Offsets::locate(std::string_view text, long units,
                                         bool& insidePair) const {
    insidePair = false;
    // Walk from whichever known place is nearest.
    Place at = known_;
    if (units < std::labs(units - known_.units)) {
        at = {0, 0};
    }
    if (length_ - units < std::labs(units - at.units)) {
        at = {length_, text.size()};
    }
    while (at.units < units) {
        const std::size_t bytes = sequenceLength(text[at.bytes]);
        const long width = bytes == 4 ? 2 : 1;
        if (at.units + width > units) {
            insidePair = true;
            return at;
        }
        at.units += width;
        at.bytes += bytes;
    }
    while (at.units > units) {
        std::size_t start = at.bytes - 1;
        while (start > 0 && isContinuation(text[start])) {
            --start;
        }
        const long width = at.bytes - start == 4 ? 2 : 1;
        at.units -= width;
        at.bytes = start;
        if (at.units < units) {
            insidePair = true;
        }
    }
    return at;
}

Utf16Offsets::Span Utf16Offsets::span(std::string_view text, NSRange utf16Range) const {
    const long length = std::max(utf16Range.length, 0L);
    // Comparing first keeps the sum from overflowing: a huge length means "to the end", which the
    // clamp below then cuts to length_.
    const long requestedEnd =
        utf16Range.location > LONG_MAX - length ? LONG_MAX : utf16Range.location + length;
    const long startUnits = std::clamp(utf16Range.location, 0L, length_);
    const long endUnits = std::clamp(requestedEnd, startUnits, length_);
    bool startInside = false;
    const Place start = locate(text, startUnits, startInside);
    if (startUnits == endUnits) {
        // A caret inside a pair stays a caret, at the pair's start.
        return {{start.units, 0}, start.bytes, start.bytes};
    }
    bool endInside = false;
    Place end = locate(text, endUnits, endInside);
    if (endInside) {
        // The place found is the pair's start, so the end moves past its 2 units and 4 bytes.
        end = {end.units + 2, end.bytes + 4};
    }
    return {{start.units, end.units - start.units}, start.bytes, end.bytes};
}

void Utf16Offsets::replaced(const Span& span, std::string_view inserted) {
    const long insertedUnits = utf16Length(inserted);
    length_ += insertedUnits - span.range.length;
    known_ = {span.range.location + insertedUnits, span.from + inserted.size()};
}
