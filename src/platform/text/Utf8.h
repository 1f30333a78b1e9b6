#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as it arrives from outside. A byte that does not begin a well-formed sequence
// (a stray continuation byte, a truncated sequence, an overlong form, a surrogate, a value
// past U+10FFFF) stands for one U+FFFD, and decoding goes on at the next byte. Every
// function here reads text that way, so lengths and offsets agree with sanitizeUtf8.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// ICU takes lengths as 32-bit signed integers: longer texts (over 2 GiB) are left as they are
// by the helpers that need ICU, rather than cut.
inline constexpr std::size_t kLongestIcuText = 0x7FFFFFFF;

// True when every byte is below 0x80: the text helpers' fast paths start from this.
bool isAscii(std::string_view text) noexcept;

// Decodes the code point that starts at text[pos] (pos < text.size()) and moves pos past it.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) noexcept;

// Appends the encoding of a scalar value (surrogates and values past U+10FFFF become U+FFFD).
void appendUtf8(std::string& out, char32_t codePoint);

// The offset of the first byte that does not begin a well-formed sequence; the size if none.
std::size_t firstIllFormedByte(std::string_view text) noexcept;

// The same text with each ill-formed byte replaced by U+FFFD; well-formed text is unchanged.
std::string sanitizeUtf8(std::string_view text);

// UTF-16 as the hosts' text inputs give it, in UTF-8: each lone surrogate (half of no pair)
// stands for one U+FFFD, and the next unit is read as it is.
std::string utf8FromUtf16(std::u16string_view text);
