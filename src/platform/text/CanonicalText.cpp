#include "platform/text/CanonicalText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace {

bool isAttached(UChar32 previous, UChar32 current) {
    if (u_getCombiningClass(current) != 0) {
        return true;
    }
    const auto breakClass = [](UChar32 c) {
        return u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK);
    };
    switch (breakClass(current)) {
    case U_GCB_EXTEND:
    case U_GCB_SPACING_MARK:
    case U_GCB_ZWJ:
        return true;
    case U_GCB_V: {
        const auto before = breakClass(previous);
        return before == U_GCB_L || before == U_GCB_V || before == U_GCB_LV;
    }
    case U_GCB_T: {
        const auto before = breakClass(previous);
        return before == U_GCB_V || before == U_GCB_T || before == U_GCB_LV || before == U_GCB_LVT;
    }
    default:
        return breakClass(previous) == U_GCB_ZWJ &&
               u_hasBinaryProperty(current, UCHAR_EXTENDED_PICTOGRAPHIC);
    }
}

} // namespace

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
    : decomposed_(decomposedString(text)), ascii_(::isAscii(decomposed_)) {
    if (ascii_) {
        return;
    }
    UChar32 previous = U_SENTINEL;
    for (std::size_t pos = 0; pos < decomposed_.size();) {
        const auto offset = static_cast<std::uint32_t>(pos);
        const auto current = static_cast<UChar32>(decodeUtf8(decomposed_, pos));
        if (offset > 0 && isAttached(previous, current)) {
            attached_.push_back(offset);
        }
        previous = current;
    }
}

namespace {

// Offset of the first match at or after `from` whose ends are character boundaries, or npos.
std::size_t findOnBoundaries(std::string_view text, const std::vector<std::uint32_t>& attached,
                             std::string_view needle, std::size_t from) {
    const auto isBoundary = [&](std::size_t offset) {
        return !std::binary_search(attached.begin(), attached.end(), offset);
    };
    for (std::size_t at = text.find(needle, from); at != std::string_view::npos;
         at = text.find(needle, at + 1)) {
        if (attached.empty() || (isBoundary(at) && isBoundary(at + needle.size()))) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

bool CanonicalText::contains(const CanonicalText& needle) const {
    if (needle.decomposed_.empty() || (ascii_ && !needle.ascii_)) {
        return false;
    }
    return findOnBoundaries(decomposed_, attached_, needle.decomposed_, 0) !=
           std::string_view::npos;
}

CanonicalTextList::CanonicalTextList(const std::vector<std::string>& texts) {
    ends_.reserve(texts.size());
    for (const std::string& text : texts) {
        const CanonicalText prepared(text);
        const auto offset = static_cast<std::uint32_t>(joined_.size());
        for (const std::uint32_t attached : prepared.attached_) {
            attached_.push_back(offset + attached);
        }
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
    for (std::size_t at = findOnBoundaries(joined_, attached_, n, 0); at != std::string_view::npos;
         at = findOnBoundaries(joined_, attached_, n, at + 1)) {
        // The text the match starts in; a match that starts on a separator or runs past its
        // text's end does not count.
        const auto index = static_cast<std::size_t>(
            std::upper_bound(ends_.begin(), ends_.end(), at) - ends_.begin());
        if (index < ends_.size() && at >= start(index) && at + n.size() <= ends_[index]) {
            return true;
        }
    }
    return false;
}

bool stringContains(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) {
        return false;
    }
    if (isAscii(haystack) && isAscii(needle)) {
        return haystack.find(needle) != std::string_view::npos;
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
