#include "platform/text/CaseMapping.h"

#include "platform/text/Utf8.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

std::string lowercaseString(std::string_view text) {
    if (isAscii(text)) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return lower;
    }
    const std::string clean = sanitizeUtf8(text);
    if (clean.size() > kLongestIcuText) {
        return clean;
    }
    std::string lower;
    icu::StringByteSink<std::string> sink(&lower, static_cast<int32_t>(clean.size()));
    UErrorCode status = U_ZERO_ERROR;
    // "" names the root locale; a null locale would mean the user's.
    icu::CaseMap::utf8ToLower("", 0,
                              icu::StringPiece(clean.data(), static_cast<int32_t>(clean.size())),
                              sink, nullptr, status);
    if (U_FAILURE(status)) {
        // Only allocation failure gets here; the text unchanged is the sound answer.
        return clean;
    }
    return lower;
}
