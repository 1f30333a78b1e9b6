#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Messages quote names and values a person must find and fix; past a line's worth, more of
// them helps nobody, and a megabyte of them makes the "one line" unreadable.
inline constexpr std::size_t kMessageTextBytes = 64;

// The text, or its longest start of at most maxBytes that ends between two characters: never
// inside a UTF-8 sequence, and between two user-perceived characters where one ends in reach.
// Reads at most maxBytes and a few bytes more, however long the text is.
std::string_view leadingText(std::string_view text, std::size_t maxBytes);

// The text quoted as quotedText does, cut to kMessageTextBytes with "…" after the closing quote
// when cut: "Scrambled eggs with a very long n"… names the value without repeating it whole.
std::string quotedForMessage(std::string_view text);
