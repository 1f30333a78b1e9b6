#pragma once

#include <string_view>

// Well-formed UTF-8 by the Unicode standard's table of byte sequences, written apart from the
// platform's decoder so that the targets check it rather than trust it.
bool isWellFormedUtf8(std::string_view text);
