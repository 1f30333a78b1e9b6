/*
 * Refuses characters and references that may not stand in an interface file. checkXmlCharacters
 * first goes over each code point of the text, comments and CDATA included, and then
 * ReferenceCheck walks the markup to examine each '&' that can begin a reference. Both use
 * isAllowed, so a character written as a number meets the same rule as one written directly. The
 * text has to be valid UTF-8 that the parser has accepted, and the first problem ends the check
 * with an exception.
 */
#include "platform/storyboard/XmlCharacters.h"

#include "platform/text/ShortText.h"
#include "platform/text/StringFormat.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>

namespace {

// Also the ceiling at which characterReference holds its sum, so this one value stands for every
// number that is too large.
constexpr char32_t kPastLastCodePoint = 0x110000;

// Tab, line feed and carriage return pass. The range 0x7F to 0x9F is refused too, which is
// stricter than XML 1.0.
bool isControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F);
}

// Valid UTF-8 cannot encode these, so they can turn up only as a numeric reference such as
// &#xD800;.
bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool isAllowed(char32_t c) {
    return !isControl(c) && !isSurrogate(c) && c != 0xFFFE && c != 0xFFFF && c < kPastLastCodePoint;
}

// What a code point that may not stand in the file is.
std::string refusal(char32_t c) {
    // Tested first because the value may have been capped: &#x200000; arrives as 0x110000, and
    // printing that would name a number the file does not contain.
    if (c >= kPastLastCodePoint) {
        return "past U+10FFFF";
    }
    const std::string name = stringWithFormat("U+%04X", static_cast<unsigned>(c));
    if (isControl(c)) {
        return name + ", a control character";
    }
    // Expects a code point that isAllowed has refused; what is left for the last case is U+FFFE or
    // U+FFFF.
    return name + (isSurrogate(c) ? ", a surrogate, not a character" : ", a noncharacter");
}

bool startsAt(std::string_view xml, std::size_t at, std::string_view start) {
    return xml.substr(at, start.size()) == start;
}

// Just past the first `end` from `from` on (the parser saw it there).
std::size_t past(std::string_view xml, std::size_t from, std::string_view end) {
    const std::size_t found = xml.find(end, from);
    return found == std::string_view::npos ? xml.size() : found + end.size();
}

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Setting bit 0x20 turns 'A' to 'F' into lower case and maps no other character into 'a' to
    // 'f'. 'B' is 0x42, becomes 0x62 and gives 11.
    const char lower = static_cast<char>(c | 0x20);
    return hex && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// ASCII name characters, and every byte of a non-ASCII one.
bool isNameByte(char c) {
    // char may be signed, and a byte such as 0xC3 would then be negative and fail the comparison
    // with 0x80.
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == ':' || c == '-' || c == '.';
}

class ReferenceCheck {
  public:
    ReferenceCheck(std::string_view xml, const SourceLines& lines,
                   const StoryboardDiagnostics& diagnostics)
        : xml_(xml), lines_(lines), diagnostics_(diagnostics) {}

    // An '&' is plain text in comments, CDATA and processing instructions, so these are skipped
    // whole. Each skip starts behind the opening mark, so that its own characters cannot count as
    // part of the closing one.
    void run() const {
        std::size_t at = 0;
        while ((at = xml_.find_first_of("<&", at)) != std::string_view::npos) {
            if (xml_[at] == '&') {
                at = reference(at);
            } else if (startsAt(xml_, at, "<!--")) {
                at = past(xml_, at + 4, "-->");
            } else if (startsAt(xml_, at, "<![CDATA[")) {
                at = past(xml_, at + 9, "]]>");
            } else if (startsAt(xml_, at, "<?")) {
                at = past(xml_, at + 2, "?>");
            } else {
                at = tag(at + 1);
            }
        }
    }

  private:
    // A tag's references are in its quoted values; answers where the tag ends.
    std::size_t tag(std::size_t at) const {
        // Quoted values are stepped over as a unit, so the '>' in <a b="x>y"> does not end the
        // tag.
        while ((at = xml_.find_first_of("\"'>", at)) != std::string_view::npos) {
            if (xml_[at] == '>') {
                return at + 1;
            }
            // Without a closing quote, find gives npos and min turns it into the end of the text.
            const std::size_t end = std::min(xml_.find(xml_[at], at + 1), xml_.size());
            for (at = xml_.find('&', at + 1); at < end; at = xml_.find('&', at)) {
                at = reference(at);
            }
            at = end + 1;
        }
        return xml_.size();
    }

    // Checks the reference at `at` (an '&') and answers where it ends.
    std::size_t reference(std::size_t at) const {
        return at + 1 < xml_.size() && xml_[at + 1] == '#' ? characterReference(at)
                                                           : entityReference(at);
    }

    std::size_t characterReference(std::size_t at) const {
        std::size_t end = at + 2;
        // Only a small x marks hexadecimal. In &#X41; the X is no digit, so the reference fails
        // for having none.
        const bool hex = end < xml_.size() && xml_[end] == 'x';
        end += hex ? 1 : 0;
        const std::size_t digits = end;
        char32_t value = 0;
        for (int digit; end < xml_.size() && (digit = digitValue(xml_[end], hex)) >= 0; ++end) {
            // For &#x41; the sum goes 4, then 4 * 16 + 1 = 65. Capping at each step keeps the next
            // product within 32 bits; without it &#x100000041; would wrap round to 0x41 and pass
            // as 'A'.
            value = std::min<char32_t>(value * (hex ? 16 : 10) + digit, kPastLastCodePoint);
        }
        if (end == digits || end >= xml_.size() || xml_[end] != ';') {
            fail(at, quotedForMessage(xml_.substr(at, end - at)) +
                         " is no character reference (&#DIGITS; or &#xHEX;)");
        }
        ++end;
        if (!isAllowed(value)) {
            fail(at, "the character reference " + quotedForMessage(xml_.substr(at, end - at)) +
                         " is " + refusal(value));
        }
        return end;
    }

    // With document types refused, a file cannot declare entities of its own, so the five built
    // into XML are all there are: &nbsp; is undeclared. In "a & b" no name follows the '&', and in
    // "&lt b" the semicolon is missing; both get the first message.
    std::size_t entityReference(std::size_t at) const {
        static constexpr std::array<std::string_view, 5> kXmlEntities{"lt", "gt", "amp", "apos",
                                                                      "quot"};
        std::size_t end = at + 1;
        while (end < xml_.size() && isNameByte(xml_[end])) {
            ++end;
        }
        if (end == at + 1 || end >= xml_.size() || xml_[end] != ';') {
            fail(at, "an '&' that begins no reference (the character itself is &amp;)");
        }
        const std::string_view name = xml_.substr(at + 1, end - at - 1);
        if (std::find(kXmlEntities.begin(), kXmlEntities.end(), name) == kXmlEntities.end()) {
            fail(at, "undeclared entity " + quotedForMessage(xml_.substr(at, end + 1 - at)));
        }
        return end + 1;
    }

    [[noreturn]] void fail(std::size_t at, const std::string& what) const {
        diagnostics_.fail(lines_.lineAt(static_cast<std::ptrdiff_t>(at)), "malformed XML: " + what);
    }

    std::string_view xml_;
    const SourceLines& lines_;
    const StoryboardDiagnostics& diagnostics_;
};

} // namespace

void checkXmlCharacters(std::string_view xml, const SourceLines& lines,
                        const StoryboardDiagnostics& diagnostics) {
    for (std::size_t at = 0; at < xml.size();) {
        // decodeUtf8 moves `at` past the whole character, so its first byte is kept for the line
        // number.
        const std::size_t start = at;
        const char32_t c = static_cast<unsigned char>(xml[at]) < 0x80
                               ? static_cast<char32_t>(xml[at++])
                               : decodeUtf8(xml, at);
        if (!isAllowed(c)) {
            diagnostics.fail(lines.lineAt(static_cast<std::ptrdiff_t>(start)),
                             "malformed XML: the text holds " + refusal(c));
        }
    }
    ReferenceCheck(xml, lines, diagnostics).run();
}
