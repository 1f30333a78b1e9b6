#include "platform/text/GraphemeBoundary.h"

#include "platform/text/Utf8.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace {

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The start of the code point that ends at `end` (0 < end <= text.size()).
std::size_t startOfCodePointBefore(std::string_view text, std::size_t end) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && isContinuationByte(text[start])) {
        --start;
    }
    std::size_t next = start;
    decodeUtf8(text, next);
    // Ill-formed bytes each stand for one U+FFFD, as everywhere in the text helpers.
    return next == end ? start : end - 1;
}

UGraphemeClusterBreak breakClass(UChar32 c) {
    return static_cast<UGraphemeClusterBreak>(
        u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK));
}

bool isControl(UGraphemeClusterBreak c) {
    return c == U_GCB_CONTROL || c == U_GCB_CR || c == U_GCB_LF;
}

enum class Pair { Boundary, Joined, LooksFurtherBack };

// What the rules say about two neighbouring code points alone.
Pair pairRule(UChar32 before, UChar32 after) {
    const UGraphemeClusterBreak b = breakClass(before);
    const UGraphemeClusterBreak a = breakClass(after);
    if (b == U_GCB_CR && a == U_GCB_LF) {
        return Pair::Joined;
    }
    if (isControl(b) || isControl(a)) {
        return Pair::Boundary;
    }
    const bool hangul =
        (b == U_GCB_L && (a == U_GCB_L || a == U_GCB_V || a == U_GCB_LV || a == U_GCB_LVT)) ||
        ((b == U_GCB_LV || b == U_GCB_V) && (a == U_GCB_V || a == U_GCB_T)) ||
        ((b == U_GCB_LVT || b == U_GCB_T) && a == U_GCB_T);
    if (hangul || a == U_GCB_EXTEND || a == U_GCB_ZWJ || a == U_GCB_SPACING_MARK ||
        b == U_GCB_PREPEND) {
        return Pair::Joined;
    }
    // Emoji joined by a ZWJ, flags counted in pairs, and (in newer Unicode versions) Indic
    // conjuncts after a linking mark depend on what comes before the pair.
    if ((b == U_GCB_ZWJ && u_hasBinaryProperty(after, UCHAR_EXTENDED_PICTOGRAPHIC)) ||
        (b == U_GCB_REGIONAL_INDICATOR && a == U_GCB_REGIONAL_INDICATOR) ||
        ((b == U_GCB_EXTEND || b == U_GCB_ZWJ) && a == U_GCB_OTHER && after >= 0x80)) {
        return Pair::LooksFurtherBack;
    }
    return Pair::Boundary;
}

icu::BreakIterator* characterIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// ICU's answer, given the text up to the end of the code point after the offset: nothing
// later bears on a boundary.
bool iteratorSaysBoundary(std::string_view text, std::size_t offset, std::size_t afterEnd) {
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator) {
        // ICU's data is linked in, so only a broken installation gets here.
        return true;
    }
    std::size_t start = afterEnd > kLongestIcuText ? afterEnd - kLongestIcuText : 0;
    while (start < offset && isContinuationByte(text[start])) {
        ++start;
    }
    const std::string_view window = text.substr(start, afterEnd - start);
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, window.data(), static_cast<int64_t>(window.size()), &status);
    iterator->setText(&utext, status);
    const bool boundary =
        U_FAILURE(status) || iterator->isBoundary(static_cast<int32_t>(offset - start));
    utext_close(&utext);
    return boundary;
}

} // namespace

namespace grapheme_detail {

bool isBoundaryBeyondAscii(std::string_view text, std::size_t offset) {
    if (isContinuationByte(text[offset])) {
        return false;
    }
    std::size_t afterEnd = offset;
    const auto after = static_cast<UChar32>(decodeUtf8(text, afterEnd));
    std::size_t beforeAt = startOfCodePointBefore(text, offset);
    const auto before = static_cast<UChar32>(decodeUtf8(text, beforeAt));
    switch (pairRule(before, after)) {
    case Pair::Boundary:
        return true;
    case Pair::Joined:
        return false;
    case Pair::LooksFurtherBack:
        return iteratorSaysBoundary(text, offset, afterEnd);
    }
    return true;
}

} // namespace grapheme_detail
