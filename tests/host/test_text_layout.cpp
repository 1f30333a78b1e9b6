// Texts laid out for a back end that sets single lines: one line elided at a character boundary,
// or wrapped where the line breaking rules allow with over-long words cut, measured by a
// stand-in font where each code point is 10 wide.
#include "host/TextLayout.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>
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
