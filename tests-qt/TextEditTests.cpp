#include "host-qt/TextEdit.h"

#include <gtest/gtest.h>

namespace {
struct EditCase {
    const char* name;
    QString before;
    QString after;
    qsizetype cursor;
    TextEdit expected;
};
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class TextEditBetween : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextEditBetween, GivesTheSmallestWholeCharacterEdit) {
    const EditCase& c = GetParam();
    const TextEdit edit = textEditBetween(c.before, c.after, c.cursor);
    EXPECT_EQ(edit.range, c.expected.range);
    EXPECT_EQ(edit.replacement, c.expected.replacement);
}

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units
const QString kBeam = QString::fromUtf8("\xF0\x9F\x98\x81"); // U+1F601, same high surrogate

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditBetween,
    ::testing::Values(EditCase{"TypeAtEnd", "ab", "abc", 3, {{2, 0}, "c"}},
                      EditCase{"TypeIntoEmpty", "", "a", 1, {{0, 0}, "a"}},
                      EditCase{"TypeAtStartOfRepeats", "aa", "aaa", 1, {{0, 0}, "a"}},
                      EditCase{"TypeInMiddleOfRepeats", "aa", "aaa", 2, {{1, 0}, "a"}},
                      EditCase{"BackspaceInRepeats", "aaa", "aa", 0, {{0, 1}, ""}},
                      EditCase{"BackspaceAtEnd", "abc", "ab", 2, {{2, 1}, ""}},
                      EditCase{
                          "ReplaceSelection", "hello world", "hello there", 11, {{6, 5}, "there"}},
                      EditCase{"PasteOverAll", "abc", "xyz", 3, {{0, 3}, "xyz"}},
                      EditCase{"ClearAll", "abc", "", 0, {{0, 3}, ""}},
                      EditCase{"Unchanged", "abc", "abc", 3, {{3, 0}, ""}},
                      EditCase{"TypeEmoji", "a", "a" + kGrin, 3, {{1, 0}, kGrin}},
                      EditCase{"DeleteEmoji", "a" + kGrin, "a", 1, {{1, 2}, ""}},
                      // The two faces share their first unit: the edit still takes both units.
                      EditCase{"SwapEmojiSharingHighSurrogate", kGrin, kBeam, 2, {{0, 2}, kBeam}},
                      EditCase{"SwapEmojiBeforeText", kGrin + "x", kBeam + "x", 2, {{0, 2}, kBeam}},
                      EditCase{"CursorPastEndIsClamped", "ab", "abc", 99, {{2, 0}, "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An input method may commit half a pair: it is one U+FFFD and the text after it is kept.
TEST(TypedText, ALoneSurrogateIsOneReplacementCharacter) {
    EXPECT_EQ(typedText(QString(QChar(0xD83D)) + "x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(typedText("a" + QString(QChar(0xDE00))), "a\xEF\xBF\xBD");
    EXPECT_EQ(typedText("a" + kGrin), "a\xF0\x9F\x98\x80");
}
} // namespace
