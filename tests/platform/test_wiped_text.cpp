#include "platform/text/WipedText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Whether the whole buffer, spare capacity too, holds only zeros. The buffer is still the text's.
bool wipedBuffer(const std::string& text) {
    return std::all_of(text.data(), text.data() + text.capacity(), [](char c) { return c == 0; });
}

TEST(WipedText, WipeOverwritesTheWholeBuffer) {
    for (const std::size_t length : {0, 5, 15, 16, 100, 5000}) {
        std::string text(length, '7');
        text.resize(length / 2); // a shorter text in the same buffer: its old tail is wiped too
        wipeText(text);
        EXPECT_TRUE(text.empty());
        EXPECT_TRUE(wipedBuffer(text)) << length;
    }
}

TEST(WipedText, ReplaceKeepsNoStaleBytes) {
    const struct {
        const char* what;
        std::string text;
        std::size_t from, count;
        std::string with;
        std::string result;
    } cases[] = {
        {"a deletion at the end", "4930 8312", 8, 1, "", "4930 831"},
        {"a deletion in the middle", "4930 8312", 2, 3, "", "498312"},
        {"a replacement by less", "4930 8312", 0, 9, "1", "1"},
        {"an insertion in place", "4930", 4, 0, " 8", "4930 8"},
        {"growth past the capacity", std::string(15, 'a'), 15, 0, std::string(40, 'b'),
         std::string(15, 'a') + std::string(40, 'b')},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const std::size_t capacity = text.capacity();
        replaceWiping(text, c.from, c.count, c.with);
        EXPECT_EQ(text, c.result) << c.what;
        // Nothing of the old text past the new end of the same buffer (a new one was wiped
        // before it went, which no test can read).
        const std::size_t oldEnd = std::max(c.text.size(), text.size());
        EXPECT_TRUE(text.capacity() != capacity ||
                    std::all_of(text.data() + text.size(), text.data() + oldEnd,
                                [](char ch) { return ch == 0; }))
            << c.what;
    }
}

} // namespace
