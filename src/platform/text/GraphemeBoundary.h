#pragma once

#include <cstddef>
#include <string_view>

// Whether a byte offset of well-formed UTF-8 text lies between two user-perceived characters
// (extended grapheme clusters, UAX #29): not inside CR LF, a base and its marks, a Hangul
// syllable's jamo, an emoji sequence or a flag's pair of regional indicators. The start and
// end of the text are boundaries; an offset inside a code point's encoding is not.
//
// Meant to be asked at a few offsets (the ends of a search match), not to walk a text: two
// ASCII bytes are answered inline, most other pairs from their break classes, and only the
// rules that look further back (emoji sequences, flags, conjuncts) run ICU's iterator.
namespace grapheme_detail {
bool isBoundaryBeyondAscii(std::string_view text, std::size_t offset);
}

inline bool isGraphemeBoundary(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset >= text.size()) {
        return offset <= text.size();
    }
    const auto before = static_cast<unsigned char>(text[offset - 1]);
    const auto after = static_cast<unsigned char>(text[offset]);
    if ((before | after) < 0x80) {
        return before != '\r' || after != '\n';
    }
    return grapheme_detail::isBoundaryBeyondAscii(text, offset);
}
