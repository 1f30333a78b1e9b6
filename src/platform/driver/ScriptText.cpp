/*
 * Splits one script line into words in a single pass, with pos as the cursor. splitScriptLine
 * skips blanks, then reads either a bare word up to the next blank or a quoted one up to its
 * closing quote. Inside quotes it hands each backslash to readEscape, which appends the decoded
 * bytes and moves the same cursor. The first error ends the scan and is returned together with the
 * words finished before it, so a caller has to look at error before using words.
 */
#include "platform/driver/ScriptText.h"

#include "platform/text/StringFormat.h"
#include "platform/text/Utf8.h"

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Each digit shifts the value by four bits: "1F" gives 1, then 16 + 15 = 31. No digits at all give
// 0 rather than nullopt, so the caller has to check the length itself.
std::optional<unsigned> hexValue(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// Reads the escape that starts after the backslash at line[pos]; moves pos past it.
std::optional<std::string> readEscape(std::string_view line, std::size_t& pos, std::string& out) {
    // The return value is the error text, and nullopt means success. This test also keeps the read
    // of line[pos] below inside the line.
    if (pos >= line.size()) {
        return "a backslash ends the line";
    }
    const char kind = line[pos++];
    switch (kind) {
    case '"':
    case '\\':
        out += kind;
        return std::nullopt;
    case 'n':
        out += '\n';
        return std::nullopt;
    case 't':
        out += '\t';
        return std::nullopt;
    case 'x':
    case 'u':
    case 'U': {
        const std::size_t width = kind == 'x' ? 2 : kind == 'u' ? 4 : 8;
        // substr stops at the end of the line, so a cut-off escape can still parse: a final \x4
        // gives 4. The length test on the next line is what refuses it.
        const auto value = hexValue(line.substr(pos, width));
        if (line.size() - pos < width || !value) {
            return std::string("\\") + kind + " needs " + std::to_string(width) + " hex digits";
        }
        pos += width;
        if (kind == 'x') {
            out += static_cast<char>(*value);
        } else if (*value > 0x10FFFF || (*value >= 0xD800 && *value <= 0xDFFF)) {
            return std::string("\\") + kind + std::string(line.substr(pos - width, width)) +
                   " is not a Unicode scalar value";
        } else {
            appendUtf8(out, static_cast<char32_t>(*value));
        }
        return std::nullopt;
    }
    default: {
        // The message stays one line and readable whatever byte follows the backslash.
        const auto byte = static_cast<unsigned char>(kind);
        const std::string escape = byte > ' ' && byte < 0x7F
                                       ? std::string("\\") + kind
                                       : stringWithFormat("\\ before the byte 0x%02X", byte);
        return "unknown escape " + escape + " (use \\\" \\\\ \\n \\t \\xNN \\uXXXX or \\U00XXXXXX)";
    }
    }
}
} // namespace

ScriptWords splitScriptLine(std::string_view line) {
    ScriptWords result;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) {
            ++pos;
        }
        // Tested after the blanks are skipped, so blanks at either end add no word, and a blank
        // line gives an empty list and no error.
        if (pos >= line.size()) {
            return result;
        }
        ScriptWord word;
        if (line[pos] != '"') {
            while (pos < line.size() && !isBlank(line[pos])) {
                if (line[pos] == '"') {
                    result.error = "a quote inside a word; quote the whole word";
                    return result;
                }
                word.text += line[pos++];
            }
            result.words.push_back(std::move(word));
            continue;
        }
        // Recorded because the text alone cannot show it: "" is a word with empty text, which a
        // bare word can never be.
        word.quoted = true;
        ++pos;
        bool closed = false;
        while (pos < line.size()) {
            const char c = line[pos++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                word.text += c;
            } else if (auto error = readEscape(line, pos, word.text)) {
                result.error = std::move(error);
                return result;
            }
        }
        // The loop above also ends when the line runs out, and closed tells the two endings apart.
        if (!closed) {
            result.error = "a quote is not closed";
            return result;
        }
        // Text that touches the closing quote, as in "a"b or "a""b", is refused rather than joined
        // to the word or taken as a new one.
        if (pos < line.size() && !isBlank(line[pos])) {
            result.error = "a closing quote must be followed by a space";
            return result;
        }
        result.words.push_back(std::move(word));
    }
}
