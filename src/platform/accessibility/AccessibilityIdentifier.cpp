/*
 * Accepts only a non-empty run of listed ASCII characters; the emptiness test is needed because
 * std::all_of accepts an empty range.
 */
#include "platform/accessibility/AccessibilityIdentifier.h"

#include <algorithm>

bool isWellFormedAccessibilityIdentifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
}
