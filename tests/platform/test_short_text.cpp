// Names and values in messages are cut to a line's worth, between characters.
#include "platform/text/QuotedText.h"
#include "platform/text/ShortText.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(LeadingText, CutsBetweenCharactersWithinTheLimit) {
    const std::string e = "e\xCC\x81"; // e and a combining acute: one character
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"; // two regional indicators
    const struct {
        const char* what;
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"a text that fits", "Omelette", 8, "Omelette"},
        {"ASCII at the limit", "abcdefgh", 5, "abcde"},
        {"a two-byte letter across the limit", "abcd\xC3\xA9", 5, "abcd"},
        {"an emoji across the limit", "ab\xF0\x9F\x8D\xB3", 4, "ab"},
        {"a mark after the limit belongs to its letter", "abcd" + e, 5, "abcd"},
        {"a flag is kept whole or left out", "ab" + flag + flag, 12, "ab" + flag},
        {"broken bytes count one each", "\xFF\xFF\xFF\xFF", 3, "\xFF\xFF\xFF"},
        {"a cut inside a broken sequence", "ab\xF0\x9F\x8D", 3, "ab\xF0"},
        {"a letter with more marks than are looked back over", "a" + repeated("\xCC\x81", 100), 9,
         "a" + repeated("\xCC\x81", 4)},
        {"a megabyte", std::string(1 << 20, 'x'), 64, std::string(64, 'x')},
    };
    for (const auto& c : cases) {
        const std::string_view cut = leadingText(c.text, c.limit);
        EXPECT_EQ(cut, c.expected) << c.what;
        EXPECT_LE(cut.size(), c.limit) << c.what;
        EXPECT_EQ(cut.data(), c.text.data()) << c.what << ": a view of the text's start";
    }
}

TEST(QuotedForMessage, QuotesShortTextsWholeAndLongOnesCutWithAnEllipsis) {
    EXPECT_EQ(quotedForMessage("Omelette"), "\"Omelette\"");
    EXPECT_EQ(quotedForMessage(""), "\"\"");
    const std::string exact(kMessageTextBytes, 'x');
    EXPECT_EQ(quotedForMessage(exact), quotedText(exact));
    EXPECT_EQ(quotedForMessage(exact + "y"), quotedText(exact) + "\u2026");

    // However long and whatever it holds, the message stays short, one line, and well-formed.
    const std::string hostile[] = {
        std::string(10 << 20, '1'),
        repeated("\n\t\"\\", 1 << 18),
        repeated("\xE6\x97\xA5", 1 << 18),
        repeated("\xFF", 1 << 20),
    };
    for (const auto& text : hostile) {
        const std::string quoted = quotedForMessage(text);
        EXPECT_LE(quoted.size(), 2 + 6 * kMessageTextBytes + 3);
        EXPECT_TRUE(quoted.ends_with("\"\u2026"));
        EXPECT_EQ(quoted.find('\n'), std::string::npos);
        EXPECT_EQ(sanitizeUtf8(quoted), quoted);
    }
}

} // namespace
