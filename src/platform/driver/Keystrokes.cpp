/*
 * Cuts UTF-8 text into the pieces that are typed one at a time, and turns an index among those
 * pieces into a UTF-16 offset. keystrokesFor scans code points and hands each well-formed run to
 * appendClusters, so ICU sees only valid input, while each ill-formed byte becomes a key of its
 * own. utf16OffsetOfCharacter walks the same list, so both agree on what one character is.
 */
#include "platform/driver/Keystrokes.h"

#include "platform/text/Utf16Range.h"
#include "platform/text/Utf8.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace {
// Appends the grapheme clusters of well-formed UTF-8.
void appendClusters(std::string_view text, std::vector<std::string>& keys) {
    if (text.empty()) {
        return;
    }
    // ICU's boundaries are UTF-16 indices, so the clusters are cut from this copy and converted
    // back, not cut from the UTF-8 bytes.
    const auto utf16 = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks) {
        // Without break data, code points are the best keys there are.
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t start = pos;
            decodeUtf8(text, pos);
            keys.emplace_back(text.substr(start, pos - start));
        }
        return;
    }
    breaks->setText(utf16);
    int32_t start = breaks->first();
    // Each pair of neighbouring boundaries is one cluster: "e", U+0301, "x" has the boundaries 0,
    // 2 and 3 and gives two keys.
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        std::string key;
        utf16.tempSubStringBetween(start, end).toUTF8String(key);
        keys.push_back(std::move(key));
    }
}
} // namespace

std::vector<std::string> keystrokesFor(std::string_view text) {
    std::vector<std::string> keys;
    std::size_t runStart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // A genuine U+FFFD in the text takes three bytes, so a length of one byte tells a failed
        // decode from that character. For the bytes 'a', 0xFF, 'b' the run "a" is flushed, 0xFF is
        // added alone and runStart becomes 2.
        const bool illFormed = decodeUtf8(text, pos) == kReplacementCharacter && pos - start == 1;
        if (illFormed) {
            appendClusters(text.substr(runStart, start - runStart), keys);
            keys.emplace_back(text.substr(start, 1));
            runStart = pos;
        }
    }
    // The last run has no ill-formed byte after it to flush it. It is empty when the text is empty
    // or ends in such a byte, and then adds nothing.
    appendClusters(text.substr(runStart), keys);
    return keys;
}

long utf16OffsetOfCharacter(std::string_view text, long position) {
    long offset = 0;
    for (const auto& key : keystrokesFor(text)) {
        // A zero or negative position stops before the first key and gives 0; position 2 adds the
        // lengths of the first two keys.
        if (position-- <= 0) {
            break;
        }
        offset += utf16Length(key);
    }
    return offset;
}
