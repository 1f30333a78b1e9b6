// A text field finds its UTF-16 ranges from where its last edit ended; wherever it starts from,
// it finds what a walk over the whole text finds.
#include "platform/text/Utf16Offsets.h"
#include "platform/text/Utf16Range.h"
#include "platform/views/UITextField.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Every length of UTF-8 sequence; the emoji is a surrogate pair in UTF-16.
const std::string kText = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8D\xB3z\xF0\x9F\x98\x80";

// The expected values come from helpers that are given only the text, so they keep no state that
// an edit could leave stale. `offsets` must already describe `text`. In kText, location 5 is the
// "z" after 1 + 1 + 1 + 2 units, and its byte offset is 1 + 2 + 3 + 4 = 10.
void expectSpanAsClamped(const Utf16Offsets& offsets, const std::string& text, NSRange range) {
    const NSRange clamped = clampedRange(text, range);
    const Utf16Offsets::Span span = offsets.span(text, range);
    EXPECT_EQ(span.range, clamped) << range.location << "+" << range.length;
    EXPECT_EQ(span.from, utf8OffsetForUtf16(text, clamped.location));
    EXPECT_EQ(span.to, utf8OffsetForUtf16(text, clamped.location + clamped.length));
}

// kText is 8 units long, so locations run from -2 to 10 and lengths from -1 to 10. That covers
// ranges before the start, past the end, of negative length and with an edge inside a surrogate
// pair.
TEST(Utf16Offsets, EveryRangeAsAWalkOverTheWholeTextFindsIt) {
    Utf16Offsets offsets;
    offsets.reset(kText);
    EXPECT_EQ(offsets.length(), utf16Length(kText));
    const long length = offsets.length();
    for (long location = -2; location <= length + 2; ++location) {
        for (long count = -1; count <= length + 2; ++count) {
            expectSpanAsClamped(offsets, kText, {location, count});
        }
    }
    // Location plus length does not fit in a long here, so the clamping must not depend on that
    // sum.
    expectSpanAsClamped(offsets, kText, {LONG_MAX, LONG_MAX});
    expectSpanAsClamped(offsets, kText, {1, LONG_MAX});
}

// The edits build on each other: each one applies to the text the one before left, so an error in
// the kept offsets would carry into later steps.
TEST(Utf16Offsets, EditsAnywhereKeepFindingRangesRight) {
    const struct {
        NSRange range;
        std::string replacement;
    } edits[] = {
        {{100, 0}, "end"},     {{0, 0}, "\xF0\x9F\x8D\xB3"}, {{3, 0}, "x"},
        {{5, 2}, ""},          {{1, 1}, "\xC3\xA9"},         {{2, 3}, "\xE6\x97\xA5"},
        {{0, 100}, "all new"}, {{4, 0}, "\xF0\x9F\x98\x80"}, {{5, 0}, "in a pair"},
    };
    std::string text = kText;
    Utf16Offsets offsets;
    offsets.reset(text);
    for (const auto& edit : edits) {
        // The span has to be taken before the text changes, as its byte offsets describe the old
        // text.
        const Utf16Offsets::Span span = offsets.span(text, edit.range);
        const std::string expected =
            stringByReplacingCharactersInRange(text, edit.range, edit.replacement);
        text.replace(span.from, span.to - span.from, edit.replacement);
        // This comes after the text is changed but still takes the old span: the offsets learn
        // which part went and what took its place.
        offsets.replaced(span, edit.replacement);
        ASSERT_EQ(text, expected) << edit.replacement;
        ASSERT_EQ(offsets.length(), utf16Length(text)) << edit.replacement;
        // Looking up each location after an edit covers places both before and after the point
        // where the edit ended.
        for (long location = 0; location <= offsets.length(); ++location) {
            expectSpanAsClamped(offsets, text, {location, 1});
        }
    }
}

// What a delegate that keeps the text computes is what the field then holds.
TEST(Utf16Offsets, TheFieldsReplacedTextIsWhatTheEditLeaves) {
    auto field = std::make_shared<UITextField>();
    field->setText(kText);
    const NSRange ranges[] = {{0, 0}, {4, 1}, {5, 0}, {7, 9}, {2, 3}};
    for (const NSRange range : ranges) {
        // The byte FF occurs nowhere in valid UTF-8, so prediction and edit must also agree on
        // malformed input. The prediction is made first because replaceRange changes the text it
        // is based on.
        const std::string predicted = field->textReplacingCharactersInRange(range, "\xFFq");
        EXPECT_EQ(predicted, stringByReplacingCharactersInRange(field->text(), range, "\xFFq"));
        ASSERT_TRUE(field->replaceRange(range, "\xFFq"));
        EXPECT_EQ(field->text(), predicted);
    }
}

} // namespace
