/*
 * Decomposes text to NFD and searches it byte by byte, accepting a hit only when both its ends are
 * grapheme cluster boundaries. A list packs its decomposed texts into one string with a line feed
 * after each, so a single run of find covers them. End offsets are kept only if a text has a line
 * feed of its own, and whether they exist decides how texts are located and which search runs.
 */
#include "platform/text/CanonicalText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

std::string decomposedString(std::string_view text) {
    if (::isAscii(text)) {
        return std::string(text);
    }
    // Cleaning can lengthen the text, as a bad byte becomes the three bytes of U+FFFD, so the
    // limit that the int32_t casts below rely on is checked afterwards.
    const std::string clean = sanitizeUtf8(text);
    if (clean.size() > kLongestIcuText) {
        return clean;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        // ICU's data is linked in, so only a broken installation gets here.
        return clean;
    }
    std::string decomposed;
    icu::StringByteSink<std::string> sink(&decomposed, static_cast<int32_t>(clean.size()));
    nfd->normalizeUTF8(0, icu::StringPiece(clean.data(), static_cast<int32_t>(clean.size())), sink,
                       nullptr, status);
    return U_SUCCESS(status) ? decomposed : clean;
}

// The flag describes the decomposition, not the input: U+212A (Kelvin sign) becomes a plain "K"
// and counts as ASCII. It reads decomposed_, which must therefore stay declared before ascii_.
CanonicalText::CanonicalText(std::string_view text)
    : decomposed_(decomposedString(text)), ascii_(::isAscii(decomposed_)) {}

CanonicalTextList::CanonicalTextList(const std::vector<std::string>& texts) : size_(texts.size()) {
    std::vector<std::uint32_t> ends;
    ends.reserve(texts.size());
    bool lineFeeds = false;
    for (const std::string& text : texts) {
        const CanonicalText prepared(text);
        joined_ += prepared.decomposed();
        // The offset is taken before the separator is added: "ab" and "c" give "ab\nc\n" with ends
        // 2 and 4.
        ends.push_back(static_cast<std::uint32_t>(joined_.size()));
        joined_ += '\n';
        ascii_ = ascii_ && prepared.isAscii();
        lineFeeds = lineFeeds || prepared.decomposed().find('\n') != std::string::npos;
    }
    if (lineFeeds) {
        ends_ = std::move(ends);
    }
}

namespace {

// Where the text at the index starts: just past the line feed after the one before.
std::size_t textStart(std::span<const std::uint32_t> ends, std::size_t index) {
    return index == 0 ? 0 : ends[index - 1] + 1;
}

} // namespace

std::string_view CanonicalTextList::decomposed(std::size_t index) const {
    const std::string_view joined(joined_);
    if (ends_.empty()) {
        std::size_t start = 0;
        // Without offsets the text is found by stepping over one line feed for each text before
        // it, so the cost grows with the index.
        for (std::size_t i = 0; i < index; ++i) {
            start = joined.find('\n', start) + 1;
        }
        return joined.substr(start, joined.find('\n', start) - start);
    }
    const std::size_t start = textStart(ends_, index);
    return joined.substr(start, ends_[index] - start);
}

namespace {

// A search of texts that hold no line feed, each followed by one: a hit holds no line feed, so
// it lies inside the text between the line feeds around it.
bool anyBetweenLineFeedsContains(std::string_view joined, std::string_view n) {
    if (n.find('\n') != std::string_view::npos) {
        return false;
    }
    for (std::size_t at = joined.find(n); at != std::string_view::npos;
         at = joined.find(n, at + 1)) {
        // At 0 there is nothing before the hit, and at - 1 would wrap round and make rfind search
        // the whole string.
        const std::size_t before = at ? joined.rfind('\n', at - 1) : std::string_view::npos;
        const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
        // The separators are cut off before boundaries are judged: a text ending in CR would
        // otherwise seem to form CR LF with its separator, and a match at its end would be lost.
        const std::string_view text =
            joined.substr(start, joined.find('\n', at + n.size()) - start);
        const std::size_t offset = at - start;
        if (isGraphemeBoundary(text, offset) && isGraphemeBoundary(text, offset + n.size())) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CanonicalTextListView::anyContains(const CanonicalText& needle) const {
    const std::string_view n = needle.decomposed();
    if (n.empty() || (ascii && !needle.isAscii())) {
        return false;
    }
    if (ends.empty()) {
        return anyBetweenLineFeedsContains(joined, n);
    }
    for (std::size_t at = joined.find(n); at != std::string_view::npos;
         at = joined.find(n, at + 1)) {
        // The text the match starts in; a match that starts on a separator or runs past its
        // text's end does not count. Boundaries are those of that text alone.
        const auto index =
            static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), at) - ends.begin());
        // Only a hit on the last separator gets here, and later hits lie further right still. With
        // ends 2 and 4, a hit at 2 gives index 1, whose start 3 rejects it below.
        if (index == ends.size()) {
            return false;
        }
        const std::size_t start = textStart(ends, index);
        if (at >= start && at + n.size() <= ends[index]) {
            const std::string_view text = joined.substr(start, ends[index] - start);
            const std::size_t offset = at - start;
            if (isGraphemeBoundary(text, offset) && isGraphemeBoundary(text, offset + n.size())) {
                return true;
            }
        }
    }
    return false;
}

bool stringContains(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) {
        return false;
    }
    if (isAscii(haystack) && isAscii(needle)) {
        return occursOnBoundaries(haystack, needle);
    }
    return CanonicalText(haystack).contains(CanonicalText(needle));
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // Both must be ASCII for differing bytes to settle it, since a non-ASCII text can decompose to
    // an ASCII one.
    if (isAscii(a) && isAscii(b)) {
        return false;
    }
    return decomposedString(a) == decomposedString(b);
}
