#include "platform/text/CalendarDay.h"
#include "platform/text/NSDate.h"
#include "platform/text/NSString.h"
#include "platform/views/UISlider.h"
#include "support/CommaLocale.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

// Sets ICU's default locale for one test and puts the previous one back.
class DefaultLocale {
  public:
    explicit DefaultLocale(const char* name) : saved_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
        EXPECT_TRUE(U_SUCCESS(status)) << name;
    }
    ~DefaultLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

  private:
    icu::Locale saved_;
};

struct Utf8Case {
    std::string input;
    std::string sanitized;
};

TEST(Utf8, SanitizeReplacesEachBadByte) {
    const Utf8Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"cr\xC3\xA8me \xF0\x9F\x98\x80", "cr\xC3\xA8me \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + kReplacement + "b"},
        {"\x80", kReplacement}, // stray continuation
        {"\xC3", kReplacement}, // truncated at the end
        {"\xE2\x82"
         "A",
         kReplacement + kReplacement + "A"},                          // truncated before ASCII
        {"\xC0\xAF", kReplacement + kReplacement},                    // overlong
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement}, // surrogate
        {"\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement}, // > U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},                    // U+10FFFF itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sanitizeUtf8(c.input), c.sanitized) << c.input;
    }
}

TEST(Utf8, FromUtf16ReplacesEachLoneSurrogate) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", ""},
        {u"cr\u00E8me \U0001F600", "cr\xC3\xA8me \xF0\x9F\x98\x80"},
        {u"\uFFFD\U0010FFFF", "\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
        {std::u16string{0xD83D}, kReplacement},                         // a high half at the end
        {std::u16string{0xD83D, u'x'}, kReplacement + "x"},             // the next unit is kept
        {std::u16string{u'a', 0xDE00, u'b'}, "a" + kReplacement + "b"}, // a low half alone
        {std::u16string{0xDE00, 0xD83D}, kReplacement + kReplacement},  // halves the wrong way
        {std::u16string{0xD83D, 0xD83D, 0xDE00}, kReplacement + "\xF0\x9F\x98\x80"},
        {std::u16string{0xD83D, 0xDE00, 0xDE00}, "\xF0\x9F\x98\x80" + kReplacement},
    };
    for (const auto& [utf16, utf8] : cases) {
        EXPECT_EQ(utf8FromUtf16(utf16), utf8) << utf8;
    }
}

TEST(Utf8, AsciiCheckLooksAtEveryByte) {
    EXPECT_TRUE(isAscii(""));
    EXPECT_TRUE(isAscii("0123456789abcdefXYZ"));
    // A high byte in the eight-byte blocks and in the tail.
    EXPECT_FALSE(isAscii("0123\xC3\xA9"
                         "6789abcdefXYZ"));
    EXPECT_FALSE(isAscii("0123456789abcdef\xFF"));
}

struct LowercaseCase {
    std::string input;
    std::string lower;
};

TEST(Lowercase, FullMappingOfTheRootLocale) {
    const LowercaseCase cases[] = {
        {"", ""},
        {"Scrambled EGGS & Toast 42", "scrambled eggs & toast 42"},
        {"CR\xC3\x88ME BR\xC3\x9BL\xC3\x89"
         "E",
         "cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e"},
        {"\xC4\xB0", "i\xCC\x87"}, // İ -> i + U+0307
        {"\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"}, // final sigma
        {"\xE1\xBA\x9E", "\xC3\x9F"},                                             // capital sharp s
        {"E\xCC\x81", "e\xCC\x81"}, // decomposed stays so
        {"AB\xFF"
         "C",
         "ab" + kReplacement + "c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lowercaseString(c.input), c.lower) << c.input;
    }
}

TEST(Lowercase, IgnoresTheUsersLocale) {
    const DefaultLocale turkish("tr_TR");
    EXPECT_EQ(lowercaseString("I"), "i");
    EXPECT_EQ(lowercaseString("D\xC4\xB0YARBAKIR \xC3\x87"), "di\xCC\x87yarbakir \xC3\xA7");
}

struct ContainsCase {
    const char* what;
    std::string haystack;
    std::string needle;
    bool found;
};

TEST(StringContains, CanonicalEquivalenceOnCharacterBoundaries) {
    const ContainsCase cases[] = {
        {"ascii substring", "Scrambled eggs", "eggs", true},
        {"ascii absent", "Scrambled eggs", "egs", false},
        {"ascii is case-sensitive", "Scrambled eggs", "Eggs", false},
        {"empty needle", "Scrambled eggs", "", false},
        {"empty both", "", "", false},
        {"empty haystack", "", "a", false},
        {"precomposed finds decomposed", "caf\xC3\xA9 au lait", "cafe\xCC\x81", true},
        {"decomposed finds precomposed", "cafe\xCC\x81 au lait", "caf\xC3\xA9", true},
        {"base letter not inside precomposed", "caf\xC3\xA9", "e", false},
        {"base letter not inside decomposed", "cafe\xCC\x81", "e", false},
        {"prefix ending before a mark", "cafe\xCC\x81", "cafe", false},
        {"prefix ending before a precomposed", "caf\xC3\xA9", "caf", true},
        {"lone mark inside a character", "cafe\xCC\x81", "\xCC\x81", false},
        {"lone mark standing alone", "\xCC\x81", "\xCC\x81", true},
        {"marks in either order", "a\xCC\x81\xCC\xA3", "a\xCC\xA3\xCC\x81", true},
        {"one of two marks", "a\xCC\xA3\xCC\x81", "a\xCC\xA3", false},
        {"whole hangul syllable", "\xEA\xB0\x80\xEB\x82\x98", "\xEA\xB0\x80", true},
        {"syllable finds its jamo", "\xEA\xB0\x80", "\xE1\x84\x80\xE1\x85\xA1", true},
        {"syllable not inside a longer one", "\xEA\xB0\x81", "\xEA\xB0\x80", false},
        {"kelvin sign is K", "K", "\xE2\x84\xAA", true},
        {"K is the kelvin sign",
         "\xE2\x84\xAA"
         "elvin",
         "K", true},
        {"accented needle in ascii text", "cafe", "caf\xC3\xA9", false},
        {"emoji",
         "a\xF0\x9F\x98\x80"
         "b",
         "\xF0\x9F\x98\x80", true},
        {"emoji under a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9F\x91\x8D", false},
        {"bad byte finds itself",
         "ab\xFF"
         "cd",
         "\xFF", true},
        {"bad byte is U+FFFD", "ab\xFF", kReplacement, true},
        {"truncated sequence at the end", "caf\xC3", "caf", true},
        {"bad needle in ascii text", "abc", "b\xFF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringContains(c.haystack, c.needle), c.found) << c.what;
        // The prepared form answers the same.
        EXPECT_EQ(CanonicalText(c.haystack).contains(CanonicalText(c.needle)), c.found) << c.what;
    }
}

TEST(StringContains, FindsALaterMatchAfterOneInsideACharacter) {
    // The first "e" is the base of "é"; the second stands alone.
    EXPECT_TRUE(stringContains("cafe\xCC\x81 de", "e"));
    EXPECT_TRUE(stringContains("caf\xC3\xA9 de", "e"));
}

struct ListCase {
    const char* what;
    std::vector<std::string> texts;
    std::string needle;
    bool found;
};

TEST(CanonicalTextList, MatchesOnlyInsideOneText) {
    const ListCase cases[] = {
        {"in the second text", {"eggs", "milk"}, "milk", true},
        {"no list", {}, "milk", false},
        {"empty needle", {"milk"}, "", false},
        {"empty text", {""}, "", false},
        {"across two texts", {"salt", "pepper"}, "saltpepper", false},
        {"over the separator", {"salt", "pepper"}, "t\npe", false},
        {"starting on the separator", {"salt", "pepper"}, "\npepper", false},
        {"a line feed inside a text", {"a", "\nb"}, "\nb", true},
        {"inside a combined character, then whole", {"cafe\xCC\x81", "cafe"}, "cafe", true},
        {"only inside a combined character", {"cafe\xCC\x81", "the"}, "cafe", false},
        {"a mark opening a text", {"x", "\xCC\x81y"}, "\xCC\x81", true},
        {"a base letter before the next text's mark", {"e", "\xCC\x81"}, "e", true},
        {"canonically equivalent", {"salt", "cre\xCC\x80me"}, "cr\xC3\xA8me", true},
        {"accented needle, ascii texts", {"creme", "salt"}, "cr\xC3\xA8me", false},
    };
    for (const auto& c : cases) {
        const CanonicalText needle(c.needle);
        EXPECT_EQ(CanonicalTextList(c.texts).anyContains(needle), c.found) << c.what;
        // The same as searching each text alone.
        const bool anyAlone = std::any_of(c.texts.begin(), c.texts.end(), [&](const auto& text) {
            return CanonicalText(text).contains(needle);
        });
        EXPECT_EQ(anyAlone, c.found) << c.what;
    }
}

TEST(CanonicalTextList, KeepsEachDecomposition) {
    const struct {
        std::vector<std::string> texts;
        std::vector<std::string> decomposed;
    } cases[] = {
        {{"caf\xC3\xA9", "", "milk"}, {"cafe\xCC\x81", "", "milk"}},
        {{"a\nb", "", "caf\xC3\xA9"}, {"a\nb", "", "cafe\xCC\x81"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const CanonicalTextList list(c.texts);
        ASSERT_EQ(list.size(), c.decomposed.size());
        for (std::size_t i = 0; i < c.decomposed.size(); ++i) {
            EXPECT_EQ(list.decomposed(i), c.decomposed[i]) << i;
        }
    }
}

TEST(CanonicallyEqual, ComparesDecompositions) {
    EXPECT_TRUE(canonicallyEqual("Milk", "Milk"));
    EXPECT_FALSE(canonicallyEqual("Milk", "milk"));
    EXPECT_TRUE(canonicallyEqual("Cr\xC3\xA8me", "Cre\xCC\x80me"));
    EXPECT_TRUE(canonicallyEqual("\xE2\x84\xAB", "\xC3\x85")); // Angstrom sign and Å
    EXPECT_TRUE(canonicallyEqual("\xE2\x84\xAA", "K"));
    EXPECT_FALSE(canonicallyEqual("Cr\xC3\xA8me", "Creme"));
    EXPECT_FALSE(canonicallyEqual("\xEF\xAC\x81", "fi")); // a compatibility ligature only
    EXPECT_TRUE(canonicallyEqual("a\xFF", "a" + kReplacement));
    EXPECT_TRUE(canonicallyEqual("", ""));
}

TEST(DecomposedString, IsNfd) {
    EXPECT_EQ(decomposedString("caf\xC3\xA9"), "cafe\xCC\x81");
    EXPECT_EQ(decomposedString("\xEA\xB0\x81"), "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8");
    EXPECT_EQ(decomposedString("plain"), "plain");
}

// "a😀b": the emoji takes units 1 and 2.
const std::string kEmojiText = "a\xF0\x9F\x98\x80"
                               "b";

TEST(Utf16, LengthCountsCodeUnits) {
    EXPECT_EQ(utf16Length(""), 0);
    EXPECT_EQ(utf16Length("Favorite Foods"), 14);
    EXPECT_EQ(utf16Length("caf\xC3\xA9"), 4);
    EXPECT_EQ(utf16Length(kEmojiText), 4);
    EXPECT_EQ(utf16Length("\xE2\x82"), 2);
}

TEST(Utf16, Utf8OffsetForUtf16) {
    const std::pair<long, std::size_t> cases[] = {
        {-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 5}, {4, 6}, {99, 6},
    };
    for (const auto& [units, bytes] : cases) {
        EXPECT_EQ(utf8OffsetForUtf16(kEmojiText, units), bytes) << units;
    }
    EXPECT_EQ(utf8OffsetForUtf16("ab\xFF"
                                 "c",
                                 3),
              3u);
}

struct ClampCase {
    NSRange in;
    NSRange out;
};

TEST(Utf16, ClampedRangeStaysInsideAndKeepsPairsWhole) {
    const ClampCase cases[] = {
        {{0, 4}, {0, 4}},
        {{1, 2}, {1, 2}},
        {{1, 1}, {1, 2}},  // end inside the pair moves forward
        {{2, 1}, {1, 2}},  // start inside the pair moves back
        {{2, 0}, {1, 0}},  // a caret inside the pair moves to its start
        {{-3, 5}, {0, 3}}, // [-3, 2) cut at 0, then the end is widened
        {{10, 5}, {4, 0}},
        {{3, LONG_MAX}, {3, 1}},
        {{LONG_MIN, LONG_MAX}, {0, 0}}, // ends at -1, before the text
        {{-2, 3}, {0, 1}},
        {{0, -1}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clampedRange(kEmojiText, c.in), c.out) << c.in.location << "," << c.in.length;
    }
}

struct ReplaceCase {
    std::string text;
    NSRange range;
    std::string replacement;
    std::string result;
};

TEST(Utf16, ReplacingCharactersInRange) {
    const ReplaceCase cases[] = {
        {"Favorite Foods", {9, 5}, "Meals", "Favorite Meals"},
        {"Favorite Foods", {14, 0}, "!", "Favorite Foods!"},
        {"Favorite Foods", {20, 3}, "!", "Favorite Foods!"},
        {"Favorite Foods", {-5, 3}, "X", "XFavorite Foods"},
        {"Favorite Foods", {-5, 7}, "X", "Xvorite Foods"},
        {"Favorite Foods", {9, 99}, "", "Favorite "},
        {"", {0, 0}, "Soup", "Soup"},
        {kEmojiText, {2, 1}, "", "ab"},
        {kEmojiText, {1, 1}, "x", "axb"},
        {kEmojiText,
         {3, 0},
         "\xC3\xA9",
         "a\xF0\x9F\x98\x80\xC3\xA9"
         "b"},
        {"ab\xFF", {2, 1}, "c", "abc"},
        {"ab\xFF", {0, 0}, "\xFE", kReplacement + "ab" + kReplacement},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringByReplacingCharactersInRange(c.text, c.range, c.replacement), c.result)
            << c.text << " at " << c.range.location << "," << c.range.length;
    }
}

TEST(StringFormat, TheSameTextsUnderACommaLocale) {
    const CommaLocale comma;
    if (!comma.name()) {
        GTEST_SKIP() << CommaLocale::kMissing;
    }
    EXPECT_EQ(stringWithFormat("$%.2f", 100.0), "$100.00");
    EXPECT_EQ(stringWithFormat("$%.2f", 1234567.891), "$1234567.89");
    UISlider slider;
    slider.setMaximumValue(120);
    slider.setValue(62.5f);
    EXPECT_EQ(slider.displayedText(), "62.5");
}

TEST(StringFormat, PrintfStyle) {
    EXPECT_EQ(stringWithFormat("$%.2f", 100.0), "$100.00");
    EXPECT_EQ(stringWithFormat("$%.2f", static_cast<double>(8.75f)), "$8.75");
    EXPECT_EQ(stringWithFormat("$%.2f", 1234567.891), "$1234567.89");
    EXPECT_EQ(stringWithFormat("You selected cell #%ld!", 1L), "You selected cell #1!");
    EXPECT_EQ(stringWithFormat("%s", ""), "");
    EXPECT_EQ(stringWithFormat("%0300d", 7), std::string(299, '0') + "7");
}

// Sets ICU's default locale and time zone for one test and puts the previous ones back.
class DateFormatting : public ::testing::Test {
  protected:
    void SetUp() override {
        savedZone_.reset(icu::TimeZone::createDefault());
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
    }
    void TearDown() override { icu::TimeZone::adoptDefault(savedZone_.release()); }

    // 2026-12-22 12:00 UTC
    const NSDate date_ = NSDate::dateWithTimeIntervalSince1970(1797940800.0);

  private:
    std::unique_ptr<icu::TimeZone> savedZone_;
};

TEST_F(DateFormatting, MediumStyleOfTheDefaultLocale) {
    const std::pair<const char*, std::string> cases[] = {
        {"en_US", "Dec 22, 2026"},
        {"de_DE", "22.12.2026"},
        {"en_US_POSIX", "Dec 22, 2026"}, // what a "C" environment gives
        {"", "Dec 22, 2026"},            // root
    };
    for (const auto& [locale, text] : cases) {
        const DefaultLocale scope(locale);
        EXPECT_EQ(mediumDateString(date_), text) << locale;
    }
}

TEST_F(DateFormatting, DayFollowsTheTimeZone) {
    const DefaultLocale scope("en_US");
    // 12:00 UTC is already the next day east of UTC+12.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Pacific/Kiritimati"));
    EXPECT_EQ(mediumDateString(date_), "Dec 23, 2026");
}

TEST_F(DateFormatting, AMomentTheCalendarCannotPlaceFallsOnARealDay) {
    const double inf = std::numeric_limits<double>::infinity();
    // A zone id ICU does not know stands for its "unknown" zone, which places not a number.
    for (const char* zone : {"UTC", "Mars/Olympus"}) {
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
        for (const double seconds : {std::nan(""), inf, -inf, 1e300, -1e300}) {
            const CalendarDay day = calendarDayOf(NSDate{seconds});
            EXPECT_GE(day.month, 1) << zone << " " << seconds;
            EXPECT_LE(day.month, 12) << zone << " " << seconds;
            EXPECT_GE(day.day, 1) << zone << " " << seconds;
            EXPECT_LE(day.day, daysInMonth(day.year, day.month)) << zone << " " << seconds;
        }
    }
}

// Not a number shows as the epoch and the infinities as the calendar's ends, in every calendar
// (the Japanese one has no era for a moment it cannot place, and printed nothing).
TEST_F(DateFormatting, EveryMomentHasAMediumDate) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* locale :
         {"en_US", "ja_JP@calendar=japanese", "th_TH", "de_DE", "ar_EG@calendar=islamic",
          "he_IL@calendar=hebrew", "zh_CN@calendar=chinese"}) {
        const DefaultLocale scope(locale);
        for (const char* zone : {"UTC", "Mars/Olympus", "Pacific/Kiritimati"}) {
            icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
            SCOPED_TRACE(std::string(locale) + " in " + zone);
            EXPECT_EQ(mediumDateString(NSDate{std::nan("")}), mediumDateString(NSDate{0}));
            EXPECT_EQ(mediumDateString(NSDate{inf}), mediumDateString(NSDate{1e300}));
            EXPECT_EQ(mediumDateString(NSDate{-inf}), mediumDateString(NSDate{-1e300}));
            for (const double seconds : {std::nan(""), inf, -inf, 0.0, -1e-320, 1797940800.0}) {
                EXPECT_FALSE(mediumDateString(NSDate{seconds}).empty()) << seconds;
            }
        }
    }
}

TEST_F(DateFormatting, CalendarDaysAreGregorianInEveryEra) {
    // 1582-10-15, the first Gregorian day; the day before is the 14th, not the Julian 4th.
    const NSDate firstGregorianDay{-12219292800.0};
    EXPECT_EQ(calendarDayOf(firstGregorianDay), (CalendarDay{1582, 10, 15}));
    EXPECT_EQ(calendarDayOf(NSDate{firstGregorianDay.timeIntervalSince1970 - 86400}),
              (CalendarDay{1582, 10, 14}));
    const struct {
        NSDate from;
        CalendarDay chosen;
        CalendarDay reached;
    } moves[] = {
        {date_, {1500, 2, 29}, {1500, 2, 28}}, // a leap day of the Julian calendar only
        {date_, {2000, 2, 29}, {2000, 2, 29}},
        {firstGregorianDay, {2056, 2, 29}, {2056, 2, 29}},
        {NSDate{-2.3e305}, {2056, 2, 29}, {2056, 2, 29}},    // from before every era
        {date_, {0, 2, 29}, {0, 2, 29}},                     // 1 BC was a leap year
        {NSDate{-1.27746e-319}, {1905, 1, 2}, {1905, 1, 2}}, // a hair before 1970
    };
    for (const auto& m : moves) {
        EXPECT_EQ(calendarDayOf(dateOnCalendarDay(m.from, m.chosen)), m.reached)
            << m.chosen.year << "-" << m.chosen.month << "-" << m.chosen.day;
    }
}

TEST(NSDateNow, IsTheSystemTime) {
    const auto before = static_cast<double>(std::time(nullptr));
    const NSDate now = NSDate::now();
    EXPECT_GE(now.timeIntervalSince1970, before);
    EXPECT_LE(now.timeIntervalSince1970, before + 60);
}

} // namespace
