/*
 * Lists the places where a text may be broken into lines, with the end of the visible part of the
 * line before each. ICU's line iterator supplies the offsets, and a backward walk from each one
 * drops the white space that would hang there. When the iterator cannot be used, the result is a
 * single piece ending at the text's end.
 */
#include "platform/text/LineBreaks.h"

#include "platform/text/Utf8.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace {

icu::BreakIterator* lineIterator() {
    // Kept per thread because setText and next change the iterator; a failed creation is
    // remembered as null for the thread's life.
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// White space and line breaks that a line does not show at its end (and a tab, which the rules
// class with hyphens but no line shows at its end either).
bool hangs(char32_t c) {
    if (c == '\t') {
        return true;
    }
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
    case U_LB_SPACE:
    case U_LB_ZWSPACE:
    case U_LB_MANDATORY_BREAK:
    case U_LB_CARRIAGE_RETURN:
    case U_LB_LINE_FEED:
    case U_LB_NEXT_LINE:
        return true;
    default:
        return false;
    }
}

// Steps back one code point at a time, never past start: for "ab \n" the end moves from 4 to 3 to
// 2, where 'b' stops it. A line of nothing but spaces gives start itself.
std::size_t withoutHangingEnd(std::string_view text, std::size_t start, std::size_t end) {
    while (end > start) {
        std::size_t at = end - 1;
        while (at > start && isContinuationByte(text[at])) {
            --at;
        }
        std::size_t next = at;
        const char32_t c = decodeUtf8(text, next);
        // A decode that does not stop exactly at end met ill-formed bytes, which stay on the line.
        if (next != end || !hangs(c)) {
            break;
        }
        end = at;
    }
    return end;
}

// Without ICU's rules (a broken installation) the text is one piece, cut where it must be.
std::vector<LineBreak> wholeText(std::string_view text) {
    return {{text.size(), withoutHangingEnd(text, 0, text.size()), false}};
}

} // namespace

std::vector<LineBreak> lineBreaks(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    icu::BreakIterator* iterator = lineIterator();
    if (!iterator || text.size() > kLongestIcuText) {
        return wholeText(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator->setText(&utext, status);
    if (U_FAILURE(status)) {
        utext_close(&utext);
        return wholeText(text);
    }
    std::vector<LineBreak> breaks;
    std::size_t start = 0;
    // setText left the iterator at offset 0, so the first next() gives the first break after it.
    // "a b" yields next 2 with lineEnd 1, then 3 with 3.
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        const auto next = static_cast<std::size_t>(at);
        // The status belongs to the break just returned, so it must be read before next() moves
        // on.
        const bool mandatory = iterator->getRuleStatus() >= UBRK_LINE_HARD;
        breaks.push_back({next, withoutHangingEnd(text, start, next), mandatory});
        start = next;
    }
    utext_close(&utext);
    return breaks;
}
