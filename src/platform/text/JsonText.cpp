/*
 * Builds a JSON string literal in one pass over a sanitized copy of the text, escaping what JSON
 * forbids raw and passing other bytes through.
 */
#include "platform/text/JsonText.h"

#include "platform/text/Utf8.h"
#include "platform/text/WipedText.h"

#include <cstdio>

std::string jsonString(std::string_view text) {
    std::string clean = sanitizeUtf8(text);
    const WipedOnExit cleanWiped(clean); // the text may be a payment row's
    std::string out;
    out.reserve(clean.size() + 2);
    out += '"';
    for (const char c : clean) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}
