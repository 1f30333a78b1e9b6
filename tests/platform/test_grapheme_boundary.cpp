/*
 * Checks that text is searched and divided by whole user-perceived characters, never in the middle
 * of one. The search cases go through a plain function, a prepared text and a list of texts, and
 * the three must agree. isGraphemeBoundary is then tested directly, first on a few offsets and
 * then against ICU's own iterator on random texts. The texts are mostly built from code points by
 * the utf8 helpers, which keeps joiners and combining marks visible in the tables.
 */
#include "platform/text/CanonicalText.h"
#include "platform/text/GraphemeBoundary.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <random>
#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <vector>

namespace {

std::string utf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        appendUtf8(text, c);
    }
    return text;
}

// Lets a case list its code points in braces. The view points into the list's own storage, which
// lasts until this call has returned its string.
std::string utf8(std::initializer_list<char32_t> codePoints) {
    return utf8(std::u32string_view(codePoints.begin(), codePoints.size()));
}

constexpr char32_t kFlagF = 0x1F1EB, kFlagR = 0x1F1F7, kFlagU = 0x1F1FA, kFlagS = 0x1F1F8;
constexpr char32_t kCooking = 0x1F373, kWoman = 0x1F469, kZwj = 0x200D, kAcute = 0x0301;
constexpr char32_t kArabicNumberSign = 0x0600; // a prepended concatenation mark

struct ClusterCase {
    const char* what;
    std::string haystack;
    std::string needle;
    bool found;
};

// In most of the refused cases the needle's bytes do occur in the haystack, so a plain byte search
// would find them. Flags pair up from the left: F R U S is the flags FR and US, so R U starts
// inside one and ends inside the other, while U S is found. With F R U the last indicator has no
// partner, stands alone and is found.
TEST(GraphemeClusters, MatchesBeginAndEndBetweenUserPerceivedCharacters) {
    const ClusterCase cases[] = {
        {"flag across two flags", utf8({kFlagF, kFlagR, kFlagU, kFlagS}), utf8({kFlagR, kFlagU}),
         false},
        {"the second flag whole", utf8({kFlagF, kFlagR, kFlagU, kFlagS}), utf8({kFlagU, kFlagS}),
         true},
        {"half a flag", utf8({kFlagF, kFlagR}), utf8({kFlagF}), false},
        {"a lone indicator after a flag", utf8({kFlagF, kFlagR, kFlagU}), utf8({kFlagU}), true},
        {"digit after a prepended mark", utf8({kArabicNumberSign, U'1'}), "1", false},
        {"prepended mark with its digit", utf8({kArabicNumberSign, U'1'}),
         utf8({kArabicNumberSign, U'1'}), true},
        {"line feed inside CR LF", "a\r\nb", "\n", false},
        {"carriage return inside CR LF", "a\r\nb", "a\r", false},
        {"CR LF whole", "a\r\nb", "\r\nb", true},
        {"LF CR is two characters", "a\n\rb", "\n", true},
        {"mark after a control character", utf8({U'\t', kAcute}), utf8({kAcute}), true},
        {"mark after a line feed", utf8({U'x', U'\n', kAcute}), utf8({kAcute}), true},
        {"control character before a mark", utf8({U'\t', kAcute}), "\t", true},
        {"pictograph after a lone joiner", utf8({U'a', kZwj, kCooking}), utf8({kCooking}), true},
        {"letter before a joiner", utf8({U'a', kZwj, kCooking}), "a", false},
        {"pictograph inside an emoji sequence", utf8({kWoman, kZwj, kCooking}), utf8({kCooking}),
         false},
        {"emoji sequence with a mark before the joiner", utf8({kWoman, kAcute, kZwj, kCooking}),
         utf8({kCooking}), false},
        {"whole emoji sequence", utf8({U'x', kWoman, kZwj, kCooking}),
         utf8({kWoman, kZwj, kCooking}), true},
        {"consonant before a spacing vowel sign", utf8({0x0915, 0x093F}), utf8({0x0915}), false},
        {"Hangul leading consonant before its vowel", utf8({0x1100, 0x1161}), utf8({0x1100}),
         false},
        {"two leading consonants in one syllable", utf8({0x1100, 0x1100, 0x1161}),
         utf8({0x1100, 0x1161}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringContains(c.haystack, c.needle), c.found) << c.what;
        const CanonicalText needle(c.needle);
        EXPECT_EQ(CanonicalText(c.haystack).contains(needle), c.found) << c.what;
        // Another text comes first, so the haystack doesn't start at the beginning of the list and
        // a match has to be judged at its place within the list.
        EXPECT_EQ(CanonicalTextList({"other", c.haystack}).anyContains(needle), c.found) << c.what;
    }
}

TEST(GraphemeClusters, EachTextOfAListEndsOnItsOwn) {
    // The list keeps its texts apart with line feeds; a text ending in CR still ends there.
    const CanonicalTextList list({"a\r", "b"});
    // Together with the separating line feed, this carriage return would look like a CR LF, which
    // is one character, and the match would seem to end inside it.
    EXPECT_TRUE(list.anyContains(CanonicalText("a\r")));
    EXPECT_TRUE(list.anyContains(CanonicalText("b")));
    // The opposite case: here the line feed belongs to the text, so the pair is real and can't be
    // split.
    EXPECT_FALSE(CanonicalTextList({"a\r\nb"}).anyContains(CanonicalText("\nb")));
}

// é is two bytes, so 0 and 2 are its ends, 1 lies inside it, and 3 is past the text and gives
// false, not an error. In an empty text, offset 0 is a boundary.
TEST(GraphemeBoundary, TextEndsAndOffsetsInsideACodePoint) {
    const std::string e = utf8({0x00E9});
    EXPECT_TRUE(isGraphemeBoundary(e, 0));
    EXPECT_FALSE(isGraphemeBoundary(e, 1));
    EXPECT_TRUE(isGraphemeBoundary(e, 2));
    EXPECT_FALSE(isGraphemeBoundary(e, 3));
    EXPECT_TRUE(isGraphemeBoundary("", 0));
}

// The boundaries ICU's character iterator finds walking the whole text.
std::vector<bool> iteratorBoundaries(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText utext = UTEXT_INITIALIZER;
    // Opened as UTF-8, the text has byte offsets as its native positions. The iterator therefore
    // reports the same kind of offset that isGraphemeBoundary takes, with no conversion.
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator->setText(&utext, status);
    EXPECT_TRUE(U_SUCCESS(status));
    // One entry more than there are bytes, because the end of the text is a boundary too.
    std::vector<bool> boundaries(text.size() + 1, false);
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        boundaries[static_cast<std::size_t>(at)] = true;
    }
    utext_close(&utext);
    return boundaries;
}

TEST(GraphemeBoundary, AgreesWithAFullWalkOfICUsIterator) {
    // One or more code points of each break class, and those the longer rules look for.
    const std::u32string pool = {
        U'a',   U'1',   U' ',   U'\r',   U'\n',  U'\t',    0x00E9, 0x00AD, 0x200B,
        kAcute, 0x0300, 0xFE0F, 0x1F3FD, kZwj,   kCooking, kWoman, 0x00A9, kFlagF,
        kFlagR, kFlagU, 0x0600, 0x0915,  0x0924, 0x094D,   0x093F, 0x0E33, 0x1100,
        0x1161, 0x11A8, 0xAC00, 0xAC01,  0x0D4E, 0x4E00,   0x05D0, 0xFFFD,
    };
    // The fixed seed repeats the same rounds with the same standard library, so the round number
    // in a failure is enough to find its text again.
    std::mt19937 random(7);
    // Both ends of the range are included, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<int> length(1, 8);
    for (int round = 0; round < 4000; ++round) {
        std::u32string codePoints;
        for (int n = length(random); n > 0; --n) {
            codePoints += pool[pick(random)];
        }
        const std::string text = utf8(codePoints);
        const std::vector<bool> expected = iteratorBoundaries(text);
        // Goes through every byte offset, the end included. Offsets inside a code point are
        // expected to be false, since the iterator doesn't stop there.
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            ASSERT_EQ(isGraphemeBoundary(text, offset), expected[offset])
                << "offset " << offset << " of the code points of round " << round;
        }
    }
}

} // namespace
