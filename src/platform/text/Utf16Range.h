#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <string>
#include <string_view>

// Where the platform counts UTF-16 code units (a text field's selection and edits), these
// convert to and from UTF-8 text. Ill-formed input bytes count as one unit each, as the
// U+FFFD that sanitizeUtf8 puts in their place.

// Number of UTF-16 code units of the text.
long utf16Length(std::string_view text);

// Byte offset in the text at which the given UTF-16 offset falls. Offsets below 0 give 0,
// past the end give text.size(); an offset between the two units of a surrogate pair gives
// the pair's start.
std::size_t utf8OffsetForUtf16(std::string_view text, long utf16Offset);

// The range limited to the text and widened to whole characters. The range is intersected
// with the text (a negative length counts as 0; a range wholly before or after the text becomes
// an empty one at its start or end). Then a start inside a surrogate pair moves back to the
// pair's start and an end inside one moves forward to the pair's end, so a range never splits
// a pair; an empty range stays empty, at the pair's start.
NSRange clampedRange(std::string_view text, NSRange utf16Range);

// The text with the clamped range replaced. Both texts are sanitized first, so the result is
// always well-formed UTF-8.
std::string stringByReplacingCharactersInRange(std::string_view text, NSRange utf16Range,
                                               std::string_view replacement);
