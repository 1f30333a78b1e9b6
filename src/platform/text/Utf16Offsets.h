#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <string_view>

// Where the UTF-16 offsets of a text field fall in its UTF-8 text, kept as the text is edited.
// An offset is found by walking from the nearest known place (the start, the end, or the end of
// the last edit), so typing and deleting at the caret cost what they change, however long the
// text. The text must be well-formed, and every change of it reported.
class Utf16Offsets {
  public:
    // A range as clampedRange makes it (limited to the text, never splitting a surrogate pair)
    // and the bytes it covers.
    struct Span {
        NSRange range;
        std::size_t from = 0;
        std::size_t to = 0;
    };

    // Counts a new text through once.
    void reset(std::string_view text);
    long length() const { return length_; }
    Span span(std::string_view text, NSRange utf16Range) const;
    // The span's bytes were replaced by `inserted` (well-formed); its end becomes the known place.
    void replaced(const Span& span, std::string_view inserted);

  private:
    struct Place {
        long units = 0;
        std::size_t bytes = 0;
    };
    // The start of the character the offset falls in (0 <= units <= length), and whether it
    // fell inside a surrogate pair.
    Place locate(std::string_view text, long units, bool& insidePair) const;

    long length_ = 0;
    Place known_;
};
