// Texts laid out for a back end that sets single lines: one line elided at a character boundary,
// or wrapped where the line breaking rules allow with over-long words cut, measured by a
// stand-in font where each code point is 10 wide.
#include "host/TextLayout.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
double tenPerCodePoint(std::string_view text) {
    double width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        decodeUtf8(text, pos);
        width += 10;
    }
    return width;
}

struct LayoutCase {
    const char* name;
    const char* text;
    double width;
    long lines;
    std::vector<std::string> shown;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, ShowsTheLinesThatFit) {
    const LayoutCase& c = GetParam();
    const LaidText laid =
        layOutText({c.text, {17}, c.width, c.lines, NSTextAlignment::Left}, tenPerCodePoint, 20);
    std::vector<std::string> shown;
    for (const auto& line : laid.lines) {
        shown.push_back(line.text);
        EXPECT_LE(line.width, c.width) << line.text;
        EXPECT_EQ(line.width, tenPerCodePoint(line.text));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(laid.size.height, 20.0 * static_cast<double>(laid.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutTest,
    ::testing::Values(
        LayoutCase{"Fits", "Hello", 50, 1, {"Hello"}},
        LayoutCase{"SpacesMadeSingle", "  Hello \n  world ", 200, 1, {"Hello world"}},
        LayoutCase{"Elided", "Hello world", 55, 1, {"Hell\u2026"}},
        LayoutCase{"ElidedWithoutATrailingSpace", "Hello world", 75, 1, {"Hello\u2026"}},
        LayoutCase{"NotEvenTheEllipsis", "Hello", 5, 1, {""}},
        LayoutCase{"MarksStayWithTheirBase", "e\u0301e\u0301e\u0301", 45, 1, {"e\u0301\u2026"}},
        LayoutCase{"WrapsAtSpaces", "one two three", 80, 0, {"one two", "three"}},
        LayoutCase{"CutsALongWord", "abcdefghij", 35, 0, {"abc", "def", "ghi", "j"}},
        LayoutCase{"KeepsLineBreaks", "a\n\nb", 100, 0, {"a", "", "b"}},
        LayoutCase{
            "BreaksAfterAHyphen", "Salt-and-pepper steak", 90, 0, {"Salt-and-", "pepper", "steak"}},
        LayoutCase{"KeepsPunctuationWithItsWord",
                   "chili (with beans)!",
                   70,
                   0,
                   {"chili", "(with", "beans)!"}},
        LayoutCase{
            "KeepsANumberWhole", "costs 1,000.50 today", 100, 0, {"costs", "1,000.50", "today"}},
        LayoutCase{"BreaksBetweenIdeographsNotBeforeAStop",
                   "\u5bff\u53f8\u3002\u5929\u3077\u3089",
                   20,
                   0,
                   {"\u5bff", "\u53f8\u3002", "\u5929\u3077", "\u3089"}},
        LayoutCase{"KeepsSpacesInsideALine", "a  b", 100, 0, {"a  b"}},
        LayoutCase{"LeavesSpacesAtTheBreak", "one   two", 40, 0, {"one", "two"}},
        LayoutCase{"KeepsLeadingSpaces", "  ab cd", 40, 0, {"  ab", "cd"}},
        LayoutCase{
            "BreaksAtEveryKindOfLineBreak", "a\r\nb\u2028c\rd", 100, 0, {"a", "b", "c", "d"}},
        LayoutCase{"EndsWithAnEmptyLineAfterABreak", "a\n", 100, 0, {"a", ""}},
        LayoutCase{"EmptyWrapsToOneLine", "", 100, 2, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, OneLineIsAsWideAsItsTextAndWrappedLinesAsTheWidth) {
    EXPECT_EQ(
        layOutText({"Hi", {17}, 100, 1, NSTextAlignment::Left}, tenPerCodePoint, 20).size.width,
        20);
    EXPECT_EQ(
        layOutText({"Hi", {17}, 100, 0, NSTextAlignment::Left}, tenPerCodePoint, 20).size.width,
        100);
}
} // namespace

namespace {
// Whatever the text and the width, the lines are the text's own pieces in order, and every byte
// left off them is white space or a line break.
TEST(TextLayout, WrappedLinesArePiecesOfTheTextInOrderForAnyTextAndWidth) {
    const std::string texts[] = {
        "\xff\xfe broken \xc3 bytes \xe2\x82",
        "\x80\x80\x80 lone continuations",
        std::string(5000, 'x'),
        "e\u0301e\u0301 \U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA",
        "\n\n\r\n\u2028\u0085 \t ",
        std::string("nul\0inside", 10),
    };
    // The bytes of space, tab, CR, LF, U+0085 and U+2028.
    constexpr std::string_view kLeftOff(" \t\r\n\xc2\x85\xe2\x80\xa8");
    for (const std::string& text : texts) {
        for (const double width : {-5.0, 0.0, 1e-9, 15.0, 1e9, std::nan("")}) {
            const auto lines = wrappedLines(text, width, tenPerCodePoint);
            ASSERT_FALSE(lines.empty());
            std::vector<bool> shown(text.size());
            const char* after = text.data();
            for (const std::string_view line : lines) {
                if (line.empty()) {
                    continue;
                }
                ASSERT_GE(line.data(), after) << text.substr(0, 40) << " at " << width;
                ASSERT_LE(line.data() + line.size(), text.data() + text.size());
                after = line.data() + line.size();
                std::fill_n(shown.begin() + (line.data() - text.data()), line.size(), true);
            }
            for (std::size_t i = 0; i < text.size(); ++i) {
                EXPECT_TRUE(shown[i] || kLeftOff.find(text[i]) != std::string_view::npos)
                    << text.substr(0, 40) << " at " << width << ": byte " << i;
            }
        }
    }
}
} // namespace
