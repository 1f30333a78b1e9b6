/*
 * Checks how a script line turns into a command and how a text turns into keystrokes. Two tables
 * drive parseScriptLine: one pairs a line with the exact result, the other pairs a malformed line
 * with a fragment of the error text. Two further tests send quoted texts through the splitter and
 * randomly damaged lines through the parser. The keystroke tests then cut texts into grapheme
 * clusters and convert character positions to UTF-16 offsets. The tests share no state, so their
 * order does not matter.
 */
#include "platform/driver/CommandParser.h"
#include "platform/driver/Keystrokes.h"
#include "platform/driver/ScriptText.h"
#include "platform/text/QuotedText.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {
using Target = SlideCommand::Target;

// One script line without its newline, and the whole result it must give. Results are compared
// with ==, so a command type used here needs an equality that looks at its fields; one left out of
// it would go unchecked.
struct ParseCase {
    std::string line;
    ParsedLine expected;
};

// The rows pin down when a word is syntax and when it is text. A bare in, / or leading # has a
// meaning, while the same characters in quotes are plain text: tap #edit looks for an identifier,
// tap "#edit" for a label. Position counts too: in tap in the word stands where the label belongs,
// so it is the label. In the same way expect row alone looks for the label row, while expect row 2
// 1 followed by states names a cell by section and row.
TEST(DriverParser, ReadsEveryCommandWithItsQuotingAndScopes) {
    // Some rows hold a conversion that is easy to miss. A value after expect stays the text 45,
    // while slide turns it into a number. In a list of states, not applies just to the next one,
    // so not checked disabled gives checked false and disabled true. caret end becomes the largest
    // long. The text with é, an emoji and a zero byte is 2 + 4 + 1 = 7 bytes, and its length is
    // given because a string built from the bare literal would stop at the zero.
    const std::vector<ParseCase> cases = {
        {"", BlankLine{}},
        {" \t ", BlankLine{}},
        {"# a comment", BlankLine{}},
        {"   # an indented comment", BlankLine{}},
        {"tab Search", DriverCommand{TabCommand{"Search"}}},
        {"tab \"Search\"\r", DriverCommand{TabCommand{"Search"}}},
        {"\ttab   Search  ", DriverCommand{TabCommand{"Search"}}},
        {"tap \"Delete\" in \"Wednesday\" / \"Lunch\"",
         DriverCommand{TapCommand{"Delete", {"Wednesday", "Lunch"}}}},
        {"tap Delete in Wednesday", DriverCommand{TapCommand{"Delete", {"Wednesday"}}}},
        {"tap \"Clear All\"", DriverCommand{TapCommand{"Clear All", {}}}},
        {"tap in", DriverCommand{TapCommand{"in", {}}}},
        {"tap \"in\" in \"in\"", DriverCommand{TapCommand{"in", {"in"}}}},
        {"tap \"/\" in \"/\" / \"a / b\"", DriverCommand{TapCommand{"/", {"/", "a / b"}}}},
        {"tap a/b", DriverCommand{TapCommand{"a/b", {}}}},
        {"tap #monday-lunch.2_b",
         DriverCommand{TapCommand{ViewName::withIdentifier("monday-lunch.2_b"), {}}}},
        {"tap \"#edit\"", DriverCommand{TapCommand{"#edit", {}}}},
        {"tap Delete in #monday / Lunch",
         DriverCommand{TapCommand{"Delete", {ViewName::withIdentifier("monday"), "Lunch"}}}},
        {"expect-not #edit",
         DriverCommand{ExpectCommand{ViewName::withIdentifier("edit"), false, {}}}},
        {"expect \"Cooking time\" value 45 in Filters / \"in\"",
         DriverCommand{CheckCommand{"Cooking time",
                                    std::nullopt,
                                    CheckCommand::Property::Value,
                                    "45",
                                    0,
                                    {},
                                    {"Filters", "in"}}}},
        {"expect row 2 1 not checked disabled",
         DriverCommand{CheckCommand{{},
                                    NSIndexPath{2, 1},
                                    CheckCommand::Property::States,
                                    "",
                                    0,
                                    {{"checked", false}, {"disabled", true}},
                                    {}}}},
        {"expect #delete count 3 in #monday",
         DriverCommand{CheckCommand{ViewName::withIdentifier("delete"),
                                    std::nullopt,
                                    CheckCommand::Property::Count,
                                    "",
                                    3,
                                    {},
                                    {ViewName::withIdentifier("monday")}}}},
        {"expect row", DriverCommand{ExpectCommand{"row", true, {}}}},
        {"expect value text \"in\"",
         DriverCommand{
             CheckCommand{"value", std::nullopt, CheckCommand::Property::Text, "in", 0, {}, {}}}},
        {"expect-output \"You selected cell #0!\"",
         DriverCommand{ExpectOutputCommand{"You selected cell #0!"}}},
        {"expect X checked \"not\"", ParseError{"expect: after the view come value TEXT, text "
                                                "TEXT, count N or states (disabled, enabled, "
                                                "selected, checked, focused, editing, sensitive, "
                                                "each may be after not), not \"not\""}},
        {"expect X not", ParseError{"expect: not needs a state after it"}},
        {"expect row 0 0 count 2", ParseError{"expect: after the view come value TEXT, text "
                                              "TEXT, count N or states (disabled, enabled, "
                                              "selected, checked, focused, editing, sensitive, "
                                              "each may be after not), not \"count\""}},
        {"tap #", ParseError{"tap: an identifier after # is letters, digits, -, _ and ., not \"\" "
                             "(quote a label that begins with #)"}},
        {"slide #a+b 3", ParseError{"slide: an identifier after # is letters, digits, -, _ and ., "
                                    "not \"a+b\" (quote a label that begins with #)"}},
        {"row 1 2", DriverCommand{RowCommand{{1, 2}, {}}}},
        {"row 0 3 in Cart", DriverCommand{RowCommand{{0, 3}, {"Cart"}}}},
        {"swipe-delete 0 1", DriverCommand{SwipeDeleteCommand{{0, 1}, {}}}},
        {"type \"Pasta\"", DriverCommand{TypeCommand{"Pasta"}}},
        {"type Pasta", DriverCommand{TypeCommand{"Pasta"}}},
        {R"(type "say \"hi\"\\ \n\t")", DriverCommand{TypeCommand{"say \"hi\"\\ \n\t"}}},
        {R"(type "\u00e9\U0001F600\u0000")",
         DriverCommand{TypeCommand{std::string("\u00e9\U0001F600\0", 7)}}},
        {R"(type "\xff\x41")", DriverCommand{TypeCommand{"\xff"
                                                         "A"}}},
        {"type \"\xff\xfe\"", DriverCommand{TypeCommand{"\xff\xfe"}}},
        {"type \"\"", DriverCommand{TypeCommand{""}}},
        {R"(paste "a b\xff")", DriverCommand{PasteCommand{"a b\xff"}}},
        {"delete", DriverCommand{DeleteCommand{1}}},
        {"delete 3", DriverCommand{DeleteCommand{3}}},
        {"return", DriverCommand{ReturnCommand{}}},
        {"caret 3", DriverCommand{CaretCommand{3}}},
        {"caret end", DriverCommand{CaretCommand{std::numeric_limits<long>::max()}}},
        {"select 1 2", DriverCommand{SelectCommand{1, 2, false}}},
        {"select 4 0", DriverCommand{SelectCommand{4, 0, false}}},
        {"select all", DriverCommand{SelectCommand{0, 0, true}}},
        {"key escape", DriverCommand{KeyCommand{UIKey::Escape, false, "escape"}}},
        {"key tab", DriverCommand{KeyCommand{UIKey::Tab, false, "tab"}}},
        {"key shift-tab", DriverCommand{KeyCommand{UIKey::Tab, true, "shift-tab"}}},
        {"key return", DriverCommand{KeyCommand{UIKey::Return, false, "return"}}},
        {"key left", DriverCommand{KeyCommand{UIKey::LeftArrow, false, "left"}}},
        {"key right", DriverCommand{KeyCommand{UIKey::RightArrow, false, "right"}}},
        {"key up", DriverCommand{KeyCommand{UIKey::UpArrow, false, "up"}}},
        {"key down", DriverCommand{KeyCommand{UIKey::DownArrow, false, "down"}}},
        {"slide \"Cooking time\" 45",
         DriverCommand{SlideCommand{"Cooking time", Target::Value, 45, {}}}},
        {"slide Time 2.5 in Recipe",
         DriverCommand{SlideCommand{"Time", Target::Value, 2.5f, {"Recipe"}}}},
        {"slide Time -1e1", DriverCommand{SlideCommand{"Time", Target::Value, -10, {}}}},
        {"slide Time max", DriverCommand{SlideCommand{"Time", Target::Maximum, 0, {}}}},
        {"slide Time min", DriverCommand{SlideCommand{"Time", Target::Minimum, 0, {}}}},
        {"back", DriverCommand{BackCommand{}}},
        {"alert OK", DriverCommand{AlertCommand{"OK"}}},
        {"alert \"Add to cart\"", DriverCommand{AlertCommand{"Add to cart"}}},
        {"print", DriverCommand{PrintCommand{}}},
        {"print --json", DriverCommand{PrintCommand{true}}},
        {"print \"--json\"", ParseError{"print: print takes nothing or --json, not \"--json\""}},
        {"print-table", DriverCommand{PrintTableCommand{}}},
        {"print-table in Recipe", DriverCommand{PrintTableCommand{{"Recipe"}}}},
        {"scroll-to \"Card Number\"", DriverCommand{ScrollToCommand{"Card Number", {}}}},
        {"expect-refused \"Desserts (no recipes)\" in Picker",
         DriverCommand{ExpectRefusedCommand{"Desserts (no recipes)", {"Picker"}}}},
        {"expect \"Pasta\"", DriverCommand{ExpectCommand{"Pasta", true, {}}}},
        {"expect-not Pasta in Monday / Lunch",
         DriverCommand{ExpectCommand{"Pasta", false, {"Monday", "Lunch"}}}},
        {"wait 0.5", DriverCommand{WaitCommand{0.5}}},
        {"tap-at 10 20.5", DriverCommand{TapAtCommand{{10, 20.5}}}},
        {"drag 1 2 -3 4", DriverCommand{DragCommand{{1, 2}, {-3, 4}}}},
        {"cancel-touch 5 6", DriverCommand{CancelTouchCommand{{5, 6}, {5, 6}}}},
        {"cancel-touch 5 6 50 -6", DriverCommand{CancelTouchCommand{{5, 6}, {50, -6}}}},
        {"screenshot docs/week.png", DriverCommand{ScreenshotCommand{"docs/week.png"}}},
        {"help", DriverCommand{HelpCommand{}}},
        {"quit", DriverCommand{QuitCommand{}}},
    };
    for (const auto& c : cases) {
        // Comparing the whole variant also catches a line that parses into the wrong kind of
        // command. The ParseError rows are compared by their full text, so rewording such a
        // message means changing its row here.
        EXPECT_EQ(parseScriptLine(c.line), c.expected) << c.line;
    }
}

// A line that must be refused and what its message has to contain. A fragment is enough, so the
// rest of the message, such as the usage text, can change without touching the table.
struct ErrorCase {
    std::string line;
    std::string why; // part of the message
};

// Many rows sit right at the edge of what is accepted. delete takes 1 to 100000, so 0 and 100001
// are tried. 1e39 is an ordinary double but more than a float can hold, which ends near 3.4e38.
// D800 is a surrogate and 110000 is one past the last code point, so neither is a character.
// Command and key names depend on case, which is why Tap and Escape fail, and quoting takes away
// the special meaning of max, end and tab.
TEST(DriverParser, RejectsMalformedLinesWithAReason) {
    const std::vector<ErrorCase> cases = {
        {"dance", "unknown command \"dance\""},
        {"Tap Delete", "unknown command \"Tap\""},
        {"tap", "tap: missing words"},
        {"tap Clear All", "tap: too many words (quote texts with spaces); usage: tap LABEL"},
        {"tap Delete in", "in needs a container label"},
        {"tap Delete in A B", "separated by /"},
        {"tap Delete in A /", "missing after /"},
        {"tap Delete in / A", "missing before /"},
        {"tap Delete in A / / B", "missing before /"},
        {"tap Delete on A", "too many words"},
        {"tab Search in Bar", "too many words"},
        {"tap \"Delete", "a quote is not closed"},
        {"tap \"Delete\"x", "followed by a space"},
        {"tap De\"lete\"", "a quote inside a word"},
        {R"(type "\q")", "unknown escape \\q"},
        {"type \"\\\rx\"", "unknown escape \\ before the byte 0x0D"},
        {"type \"\\\xC3\xA9\"", "unknown escape \\ before the byte 0xC3"},
        {R"(type "\u12")", "\\u needs 4 hex digits"},
        {R"(type "\u12G4")", "\\u needs 4 hex digits"},
        {R"(type "\x1")", "\\x needs 2 hex digits"},
        {R"(type "\uD800")", "\\uD800 is not a Unicode scalar value"},
        {R"(type "\U00110000")", "not a Unicode scalar value"},
        {"type \"abc\\", "a backslash ends the line"},
        {"row -1 0", "whole numbers from 0, not \"-1\""},
        {"row 1 x", "not \"x\""},
        {"row 1 +2", "not \"+2\""},
        {"row 99999999999999999999 0", "whole numbers"},
        {"row 1", "missing words"},
        {"print-table Recipe", "too many words"},
        {"scroll-to", "missing words"},
        {"expect-refused", "missing words"},
        {"row 1 2 3", "too many words"},
        {"swipe-delete 0 1.5", "whole numbers"},
        {"delete 0", "from 1 to 100000"},
        {"delete 100001", "from 1 to 100000"},
        {"delete many", "not \"many\""},
        {"slide Time fast", "a number, max or min"},
        {"slide Time \"max\"", "a number, max or min"},
        {"slide Time nan", "a number, max or min"},
        {"slide Time inf", "a number, max or min"},
        {"slide Time 1e39", "a number, max or min"},
        {"slide Time", "missing words"},
        {"wait -1", "seconds from 0"},
        {"wait soon", "seconds from 0"},
        {"tap-at 1", "missing words"},
        {"tap-at x 1", "coordinates are numbers"},
        {"drag 1 2 3 y", "not \"y\""},
        {"back now", "too many words"},
        {"return 2", "too many words"},
        {"key", "missing words"},
        {"key Escape", "escape, tab, shift-tab, return, left, right, up or down, not \"Escape\""},
        {"key \"tab\"", "not \"tab\""},
        {"key tab tab", "too many words"},
        {"screenshot \"\"", "the file name is empty"},
        {"caret", "missing words"},
        {"caret -1", "whole number of characters from 0 or end"},
        {"caret \"end\"", "not \"end\""},
        {"caret 1 2", "too many words"},
        {"select", "missing words"},
        {"select everything", "FROM COUNT or all"},
        {"select 1", "FROM COUNT or all"},
        {"select 1 x", "not \"x\""},
        {"select -1 2", "not \"-1\""},
        {"cancel-touch 1", "missing words"},
        {"cancel-touch 1 2 3", "needs both coordinates"},
        {"cancel-touch 1 2 3 y", "not \"y\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScriptLine(c.line);
        const auto* error = std::get_if<ParseError>(&parsed);
        // This has to be an ASSERT: the next line reads through the pointer, which get_if leaves
        // null when the line was parsed into something other than an error.
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_NE(error->why.find(c.why), std::string::npos) << c.line << " -> " << error->why;
    }
}

TEST(DriverParser, QuotedTextReadsBackExactly) {
    // Covers control characters, an emoji with a right-to-left override, bytes that are not UTF-8
    // and a zero byte. The length 6 counts n, u, l, the zero, i and n; without it the string would
    // end after three characters.
    const std::vector<std::string> texts = {
        "plain",        "with \"quotes\" and \\", "tab\tnew\nline",         "\x01\x7f",
        "é😀 \u202Ertl", "\xff\xc3 broken",        std::string("nul\0in", 6)};
    for (const auto& text : texts) {
        // The word type in front makes the quoted text the second word, as in a real script. Going
        // through the splitter alone ties a failure to quoting and unquoting, not to building a
        // command.
        const auto split = splitScriptLine("type " + quotedText(text));
        // The message reads the optional error, which works because gtest evaluates the streamed
        // part just when the assertion fails.
        ASSERT_FALSE(split.error) << *split.error;
        // Exactly two words: a space inside the quotes must not split the text. The next line
        // relies on index 1 being there.
        ASSERT_EQ(split.words.size(), 2u);
        EXPECT_EQ(split.words[1].text, text);
    }
    // The round trip cannot see which spelling was chosen, since the parser reads \xff in small
    // letters as well. This line fixes it: short escapes for quotes and newlines, capital hex
    // digits for a broken byte.
    EXPECT_EQ(quotedText("say \"hi\"\n\xff"), R"("say \"hi\"\n\xFF")");
}

// There is no check for a crash as such; one would simply end the test program. The fixed seed
// makes mt19937 give the same numbers on each run, so a failing line comes back when the test is
// repeated.
TEST(DriverParser, RandomBytesNeverCrashTheParser) {
    std::mt19937 random(7);
    const std::string seeds[] = {"tap \"Delete\" in \"A\" / \"B\"",
                                 R"(type "\u00e9\U0001F600\x41")", "slide \"T\" 45 in X",
                                 "drag 1 2 3 4", "row 0 1 in \"C\""};
    // Each of the five seeds is damaged 1000 times. The 5 in the index has to match the length of
    // the array.
    for (int i = 0; i < 5000; ++i) {
        std::string line = seeds[i % 5];
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // The position runs from 0 to the size inclusive. The + 1 lets a byte be added at the
            // end and avoids a division by zero once earlier edits have emptied the line. A
            // position past the size would make insert and erase throw; at exactly the size, erase
            // removes nothing.
            const auto at = random() % (line.size() + 1);
            switch (random() % 3) {
            case 0:
                line.insert(at, 1, static_cast<char>(random() % 256));
                break;
            case 1:
                line.erase(at, 1);
                break;
            default:
                // The position is at most the size, so this cuts the line short or leaves it as it
                // is, and does not pad it.
                line.resize(at);
            }
        }
        const auto parsed = parseScriptLine(line);
        // Damaged lines may still be valid commands, so both outcomes are accepted. The one demand
        // is that a refusal gives a reason.
        if (const auto* error = std::get_if<ParseError>(&parsed)) {
            EXPECT_FALSE(error->why.empty()) << line;
        }
    }
}

// A text and the keys it is typed with. Joined in order, the keys give the text back byte for
// byte, broken bytes included.
struct KeystrokeCase {
    std::string text;
    std::vector<std::string> keys;
};

TEST(DriverKeystrokes, CharacterPositionsAreUtf16OffsetsOfKeystrokes) {
    const std::string text = "a\U0001F468\u200D\U0001F469e\u0301\u00e9"; // a, family, e+acute, é
    // Pairs of character position and UTF-16 offset. The letter a is 1 unit; the joined pair of
    // people is 2 + 1 + 2 = 5 units, so position 2 is at 6; e with its combining accent is 2
    // units, giving 8; the single é gives 9. The text has four characters, so positions 5 and 1000
    // stay at its end.
    const std::vector<std::pair<long, long>> positions = {{0, 0}, {1, 1}, {2, 6},   {3, 8},
                                                          {4, 9}, {5, 9}, {1000, 9}};
    for (const auto& [position, offset] : positions) {
        EXPECT_EQ(utf16OffsetOfCharacter(text, position), offset) << position;
    }
    EXPECT_EQ(utf16OffsetOfCharacter("", 3), 0);
}

TEST(DriverKeystrokes, OneKeyPerGraphemeClusterAndPerBrokenByte) {
    // Three emoji of 4 bytes with two joiners of 3 bytes between them: 18 bytes that must come out
    // as one key.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // A flag made of two regional indicators and a carriage return with its line feed are one key
    // each. Bytes that form no valid UTF-8 become one key apiece: E2 82 lacks its third byte, and
    // ED A0 80 would spell a surrogate, which UTF-8 does not allow. Valid text next to a broken
    // byte keeps its own keys.
    const std::vector<KeystrokeCase> cases = {
        {"", {}},
        {"Pasta", {"P", "a", "s", "t", "a"}},
        {"e\u0301t\u00e9", {"e\u0301", "t", "\u00e9"}},
        {"a" + family + "b", {"a", family, "b"}},
        {"\U0001F1EB\U0001F1F7", {"\U0001F1EB\U0001F1F7"}},
        {"\r\n", {"\r\n"}},
        {"a\xff"
         "b",
         {"a", "\xff", "b"}},
        {"\xe2\x82", {"\xe2", "\x82"}},
        {"\xed\xa0\x80x", {"\xed", "\xa0", "\x80", "x"}},
        {"\u00e9\xc3", {"\u00e9", "\xc3"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keystrokesFor(c.text), c.keys) << c.text;
    }
}
} // namespace
