#pragma once

#include <cstdint>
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

// A text prepared once for many searches: its decomposition.
class CanonicalText {
  public:
    CanonicalText() = default;
    explicit CanonicalText(std::string_view text);

    const std::string& decomposed() const { return decomposed_; }
    bool isAscii() const { return ascii_; }
    bool isEmpty() const { return decomposed_.empty(); }

    // True when the needle occurs in this text on character boundaries.
    bool contains(const CanonicalText& needle) const;
    // Starts loading the text into the cache, for walks over many texts.
    void prefetch() const { __builtin_prefetch(decomposed_.data()); }

  private:
    friend class CanonicalTextList;

    std::string decomposed_;
    bool ascii_ = true;
};

// Several texts prepared together and searched in one pass, as a recipe's ingredient names
// are: a match counts only when it lies inside one of the texts.
class CanonicalTextList {
  public:
    CanonicalTextList() = default;
    explicit CanonicalTextList(const std::vector<std::string>& texts);

    std::size_t size() const { return ends_.size(); }
    // The decomposition of the text at the index (index < size()).
    std::string_view decomposed(std::size_t index) const;

    // True when some text of the list contains the needle on character boundaries.
    bool anyContains(const CanonicalText& needle) const;
    // Starts loading the texts into the cache, for walks over many lists.
    void prefetch() const { __builtin_prefetch(joined_.data()); }

  private:
    std::size_t start(std::size_t index) const { return index == 0 ? 0 : ends_[index - 1] + 1; }

    // The decompositions in order, each followed by a line feed.
    std::string joined_;
    // Offset in joined_ just past each text.
    std::vector<std::uint32_t> ends_;
    bool ascii_ = true;
};

bool stringContains(std::string_view haystack, std::string_view needle);
bool canonicallyEqual(std::string_view a, std::string_view b);
