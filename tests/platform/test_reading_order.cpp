#include "platform/accessibility/ReadingOrder.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
struct OrderCase {
    const char* what;
    std::vector<CGRect> rects;
    std::vector<std::size_t> order;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

class ReadingOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrderTest, ReadsLineByLineFromTheLeadingEdge) {
    EXPECT_EQ(readingOrder(GetParam().rects), GetParam().order) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadingOrderTest,
                         ::testing::Values(
                             // Added breakfast, dinner, lunch; they stand breakfast, lunch, dinner.
                             OrderCase{"tiles of a day",
                                       {CGRectMake(0, 0, 114, 108), CGRectMake(245, 0, 114, 108),
                                        CGRectMake(122.5, 0, 114, 108)},
                                       {0, 2, 1}},
                             OrderCase{"rows added after a scroll, a header added last",
                                       {CGRectMake(0, 132, 375, 44), CGRectMake(0, 88, 375, 44),
                                        CGRectMake(0, 44, 375, 44), CGRectMake(0, 0, 375, 44)},
                                       {3, 2, 1, 0}},
                             OrderCase{"a bar over a full-screen page, a tab bar under it",
                                       {CGRectMake(0, 0, 375, 667), CGRectMake(0, 20, 375, 44),
                                        CGRectMake(0, 618, 375, 49)},
                                       {1, 0, 2}},
                             OrderCase{"a tall picture beside a name and a line under the name",
                                       {CGRectMake(100, 30, 200, 20), CGRectMake(8, 8, 80, 80),
                                        CGRectMake(100, 8, 200, 20)},
                                       {2, 1, 0}},
                             OrderCase{
                                 "no position at all reads as the origin",
                                 {CGRectMake(0, 50, 10, 10), CGRectMake(kNaN, kNaN, kNaN, kNaN)},
                                 {1, 0}},
                             OrderCase{"nothing", {}, {}}));
} // namespace
