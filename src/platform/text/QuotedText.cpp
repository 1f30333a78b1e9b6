/*
 * Walks the text one code point at a time and writes each as it stands or as an escape, between
 * double quotes.
 */
#include "platform/text/QuotedText.h"

#include "platform/text/Utf8.h"

#include <cstdio>

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    std::size_t pos = 0;
    char buffer[16];
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = decodeUtf8(text, pos);
        // A genuine U+FFFD in the text takes three bytes, so a step of one byte means the byte
        // failed to decode: 0xFF is written as \xFF.
        if (c == kReplacementCharacter && pos - start == 1) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X",
                          static_cast<unsigned char>(text[start]));
            out += buffer;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    out += '"';
    return out;
}
