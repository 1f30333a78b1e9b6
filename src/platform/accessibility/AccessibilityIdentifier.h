#pragma once

#include <string_view>

// An accessibility identifier is one word a script can write bare after `#`: ASCII letters,
// digits, `-`, `_` and `.`, at least one of them.
bool isWellFormedAccessibilityIdentifier(std::string_view text);
