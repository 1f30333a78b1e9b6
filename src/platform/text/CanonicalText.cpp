#include "platform/text/CanonicalText.h"

#include "platform/text/GraphemeBoundary.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

std::string decomposedString(std::string_view text) {
    if (::isAscii(text)) {
        return std::string(text);
    }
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

CanonicalText::CanonicalText(std::string_view text)
    : decomposed_(decomposedString(text)), ascii_(::isAscii(decomposed_)) {}

namespace {

// Whether the needle occurs with both ends on character boundaries.
bool occursOnBoundaries(std::string_view text, std::string_view needle) {
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + 1)) {
        if (isGraphemeBoundary(text, at) && isGraphemeBoundary(text, at + needle.size())) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CanonicalText::contains(const CanonicalText& needle) const {
    if (needle.decomposed_.empty() || (ascii_ && !needle.ascii_)) {
        return false;
    }
    return occursOnBoundaries(decomposed_, needle.decomposed_);
}

CanonicalTextList::CanonicalTextList(const std::vector<std::string>& texts) {
    ends_.reserve(texts.size());
    for (const std::string& text : texts) {
        const CanonicalText prepared(text);
        joined_ += prepared.decomposed_;
        ends_.push_back(static_cast<std::uint32_t>(joined_.size()));
        joined_ += '\n';
        ascii_ = ascii_ && prepared.ascii_;
    }
}

std::string_view CanonicalTextList::decomposed(std::size_t index) const {
    return std::string_view(joined_).substr(start(index), ends_[index] - start(index));
}

bool CanonicalTextList::anyContains(const CanonicalText& needle) const {
    const std::string& n = needle.decomposed_;
    if (n.empty() || (ascii_ && !needle.ascii_)) {
        return false;
    }
    const std::string_view joined(joined_);
    for (std::size_t at = joined.find(n); at != std::string_view::npos;
         at = joined.find(n, at + 1)) {
        // The text the match starts in; a match that starts on a separator or runs past its
        // text's end does not count. Boundaries are those of that text alone.
        const auto index = static_cast<std::size_t>(
            std::upper_bound(ends_.begin(), ends_.end(), at) - ends_.begin());
        if (index < ends_.size() && at >= start(index) && at + n.size() <= ends_[index]) {
            const std::string_view text = decomposed(index);
            const std::size_t offset = at - start(index);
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
    if (isAscii(a) && isAscii(b)) {
        return false;
    }
    return decomposedString(a) == decomposedString(b);
}
