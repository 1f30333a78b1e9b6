#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <string_view>

// One edit of a line of text in UTF-16 code units, as a line edit reports its text: the range
// of the old text that was replaced, and the range of the new text that replaced it.
struct Utf16Edit {
    NSRange replaced;
    NSRange inserted;
    friend bool operator==(const Utf16Edit&, const Utf16Edit&) = default;
};

// The smallest edit that turns `before` into `after` (common prefix and suffix kept), widened
// so that it never splits a surrogate pair. `cursor` is where the cursor stands in `after`: it
// decides which of two equally small edits was made (typing "a" into "aa" at the start).
Utf16Edit utf16EditBetween(std::u16string_view before, std::u16string_view after,
                           std::size_t cursor);
