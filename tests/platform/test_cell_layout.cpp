#include "platform/views/UITableViewCell.h"
#include "support/FixedTextMeasure.h"

#include <gtest/gtest.h>

namespace {
struct ValueCase {
    const char* name;
    const char* title;
    const char* value;
    CGFloat width;
    bool valueWhole;
    bool titleWhole;
};

class ValueCellLayout : public ::testing::TestWithParam<ValueCase> {};

// A title and a value side by side: each as wide as its text where both fit; else the value
// keeps what it needs beside at least half for the title.
TEST_P(ValueCellLayout, ShowsTheValueWholeWhenItFits) {
    const ValueCase& c = GetParam();
    const FixedTextMeasure fixed;
    auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::Value1);
    cell->textLabel()->setText(c.title);
    cell->detailTextLabel()->setText(c.value);
    cell->setFrame(CGRectMake(0, 0, c.width, 44));
    cell->layoutIfNeeded();

    const CGRect title = cell->textLabel()->frame();
    const CGRect value = cell->detailTextLabel()->frame();
    EXPECT_EQ(value.width() >= fixedTextWidth(c.value, {}), c.valueWhole);
    EXPECT_EQ(title.width() >= fixedTextWidth(c.title, {}), c.titleWhole);
    EXPECT_LE(title.maxX(), value.minX());
    EXPECT_LE(value.maxX(), c.width - 15);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueCellLayout,
    ::testing::Values(ValueCase{"DeliveryWindow", "Time", "9:00 AM - 12:00 PM", 375, true, true},
                      ValueCase{"Money", "Subtotal", "$100.00", 375, true, true},
                      ValueCase{"LongTitleGivesWay", "A very long title for one row", "$100.00",
                                375, true, false},
                      ValueCase{"BothTooLongTitleKeepsHalf", "A long, long title here",
                                "A value much too long to fit", 320, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
