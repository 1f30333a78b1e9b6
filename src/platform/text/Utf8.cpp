/*
 * Converts between UTF-8, code points and UTF-16, and finds or replaces bytes that are not
 * well-formed UTF-8. decodeUtf8 holds the rules for what is well-formed; firstIllFormedByte and
 * sanitizeUtf8 walk the text with it and so agree on which bytes are bad. They tell a bad byte
 * from a genuine U+FFFD by how far the position moved: one byte against three. appendUtf8 does the
 * encoding for sanitizeUtf8 and utf8FromUtf16.
 */
#include "platform/text/Utf8.h"

#include <cstdint>
#include <cstring>

bool isAscii(std::string_view text) noexcept {
    const char* p = text.data();
    std::size_t n = text.size();
    // Eight bytes at a time: this runs on every search key.
    for (; n >= 8; p += 8, n -= 8) {
        // memcpy reads the word at any alignment. The mask holds the top bit of each of the eight
        // bytes, so byte order does not matter.
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) {
            return false;
        }
    }
    for (; n > 0; ++p, --n) {
        if (static_cast<unsigned char>(*p) & 0x80) {
            return false;
        }
    }
    return true;
}

char32_t decodeUtf8(std::string_view text, std::size_t& pos) noexcept {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t trail = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and up only values past U+10FFFF;
    // they fall to the last branch together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // Must come before the loop, which reads trail bytes past the lead. With a two-byte lead as
    // the last byte, 1 <= 1 refuses it.
    if (text.size() - pos <= trail) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i <= trail; ++i) {
        const unsigned char next = byteAt(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacementCharacter;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone lets through: E0 80 80 gives 0, below 0x800, and F4 90 80
    // 80 gives 0x110000.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += trail + 1;
    return value;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::size_t firstIllFormedByte(std::string_view text) noexcept {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Eight ASCII bytes at a time: most text is mostly ASCII.
        if (pos + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + pos, 8);
            // A block with a high bit in it falls through to decode one code point; the next round
            // tries a block again from there.
            if ((word & 0x8080808080808080ULL) == 0) {
                pos += 8;
                continue;
            }
        }
        const std::size_t start = pos;
        if (decodeUtf8(text, pos) == kReplacementCharacter && pos - start == 1) {
            return start;
        }
    }
    return text.size();
}

std::string sanitizeUtf8(std::string_view text) {
    std::size_t pos = firstIllFormedByte(text);
    std::string out;
    // Only a first guess: each replaced byte grows to three, so the string may still reallocate.
    out.reserve(text.size());
    // Everything before the first bad byte is kept as it is, in one copy.
    out.append(text.substr(0, pos));
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t codePoint = decodeUtf8(text, pos);
        // A decoded U+FFFD spans one byte only when it stood for a bad byte.
        if (codePoint == kReplacementCharacter && pos - start == 1) {
            appendUtf8(out, codePoint);
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            // appendUtf8 puts U+FFFD for a surrogate.
            appendUtf8(out, unit);
        }
    }
    return out;
}
