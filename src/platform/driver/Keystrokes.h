#pragma once

#include <string>
#include <string_view>
#include <vector>

// The keystrokes a person makes to type the text: one per extended grapheme cluster (an emoji
// joined with ZWJ, or a letter with its combining marks, is one key), and one per byte that is
// not well-formed UTF-8, passed on unchanged so that the receiving field's own checks run.
std::vector<std::string> keystrokesFor(std::string_view text);

// The UTF-16 offset (as a text field counts) before the character at `position`, counting
// characters as keystrokes are counted; a position past the last character gives the end.
long utf16OffsetOfCharacter(std::string_view text, long position);
