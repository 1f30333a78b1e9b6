#pragma once

#include "platform/text/GraphemeBoundary.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Substring search and equality under Unicode canonical equivalence, as the platform's text
// search with no options: "é" precomposed and "e" + U+0301 are the same text.
//
// A match never starts or ends inside a user-perceived character: text is compared in its
// canonical decomposition (NFD), and both ends of a match must be grapheme cluster boundaries
// of the text searched (see GraphemeBoundary.h). So "e" is not found in "é" in either form,
// "가" not in "각", a flag not across two flags, and a line feed not inside CR LF.
//
// An empty needle is never found. Ill-formed UTF-8 is read as U+FFFD (see Utf8.h). When both
// texts are ASCII the search is a plain byte search.

// The canonical decomposition (NFD) of the text, as UTF-8 (text over 2 GiB stays as it is, see
// kLongestIcuText).
std::string decomposedString(std::string_view text);

// Whether the needle's bytes occur in the text with both ends on grapheme cluster boundaries:
// the byte search under every search here, for texts already decomposed.
inline bool occursOnBoundaries(std::string_view text, std::string_view needle) {
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + 1)) {
        if (isGraphemeBoundary(text, at) && isGraphemeBoundary(text, at + needle.size())) {
            return true;
        }
    }
    return false;
}

class CanonicalText;

// A decomposed text kept elsewhere (a search index packs many together), searched as a
// CanonicalText is.
struct CanonicalTextView {
    std::string_view decomposed;
    bool ascii = true;

    // True when the needle occurs in the text on character boundaries.
    bool contains(const CanonicalText& needle) const;
};

// A text prepared once for many searches: its decomposition.
class CanonicalText {
  public:
    CanonicalText() = default;
    explicit CanonicalText(std::string_view text);

    const std::string& decomposed() const { return decomposed_; }
    bool isAscii() const { return ascii_; }
    bool isEmpty() const { return decomposed_.empty(); }
    CanonicalTextView view() const { return {decomposed_, ascii_}; }

    // True when the needle occurs in this text on character boundaries.
    bool contains(const CanonicalText& needle) const { return view().contains(needle); }

  private:
    std::string decomposed_;
    bool ascii_ = true;
};

inline bool CanonicalTextView::contains(const CanonicalText& needle) const {
    const std::string_view n = needle.decomposed();
    if (n.empty() || (ascii && !needle.isAscii())) {
        return false;
    }
    return occursOnBoundaries(decomposed, n);
}

// A CanonicalTextList's texts kept elsewhere, searched as the list is.
struct CanonicalTextListView {
    // The decompositions in order, each followed by a line feed.
    std::string_view joined;
    // Offset in joined just past each text; none when no text holds a line feed of its own, so
    // each ends at the next line feed.
    std::span<const std::uint32_t> ends;
    bool ascii = true;

    // True when some text contains the needle on character boundaries.
    bool anyContains(const CanonicalText& needle) const;
};

// Several texts prepared together and searched in one pass, as a recipe's ingredient names
// are: a match counts only when it lies inside one of the texts.
class CanonicalTextList {
  public:
    CanonicalTextList() = default;
    explicit CanonicalTextList(const std::vector<std::string>& texts);

    std::size_t size() const { return size_; }
    // The decomposition of the text at the index (index < size()).
    std::string_view decomposed(std::size_t index) const;
    CanonicalTextListView view() const { return {joined_, ends_, ascii_}; }

    // True when some text of the list contains the needle on character boundaries.
    bool anyContains(const CanonicalText& needle) const { return view().anyContains(needle); }

  private:
    std::string joined_;
    // Kept only when some text holds a line feed: most lists need no more than their joined
    // texts.
    std::vector<std::uint32_t> ends_;
    std::size_t size_ = 0;
    bool ascii_ = true;
};

bool stringContains(std::string_view haystack, std::string_view needle);
bool canonicallyEqual(std::string_view a, std::string_view b);
