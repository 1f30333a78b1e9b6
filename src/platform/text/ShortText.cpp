#include "platform/text/ShortText.h"

#include "platform/text/GraphemeBoundary.h"
#include "platform/text/QuotedText.h"
#include "platform/text/Utf8.h"

#include <vector>

namespace {
// How far back from the cut a boundary between user-perceived characters is looked for.
constexpr std::size_t kCodePointsTriedBack = 8;
} // namespace

std::string_view leadingText(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // Code point starts up to the limit, decoded as everything reads UTF-8 here.
    std::vector<std::size_t> starts;
    std::size_t pos = 0;
    while (pos <= maxBytes && pos < text.size()) {
        starts.push_back(pos);
        decodeUtf8(text, pos);
    }
    // The last start is that of the code point the limit falls in or before; the window ends
    // with that code point, all a boundary at the cut depends on.
    const std::size_t cut = starts.back();
    const std::string_view window = text.substr(0, pos);
    if (!isAscii(window) && sanitizeUtf8(window) != window) {
        return text.substr(0, cut);
    }
    for (std::size_t tried = 0; tried < kCodePointsTriedBack && tried < starts.size(); ++tried) {
        const std::size_t candidate = starts[starts.size() - 1 - tried];
        if (candidate > 0 && candidate <= cut && isGraphemeBoundary(window, candidate)) {
            return text.substr(0, candidate);
        }
    }
    return text.substr(0, cut);
}

std::string quotedForMessage(std::string_view text) {
    const std::string_view shown = leadingText(text, kMessageTextBytes);
    return quotedText(shown) + (shown.size() < text.size() ? "\u2026" : "");
}
