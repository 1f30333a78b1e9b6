// Opaque views cover another one only when nothing of it is left: a region of whole pixels
// from which their rectangles are taken.
#include "host/PixelRegion.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct Hole {
    int left, top, right, bottom;
};

struct RegionCase {
    const char* name;
    int width, height;
    std::vector<Hole> holes;
    bool empty;
};

class PixelRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(PixelRegionTest, IsEmptyOnlyWhenEveryPixelIsTaken) {
    const RegionCase& c = GetParam();
    PixelRegion region(c.width, c.height);
    for (const Hole& h : c.holes) {
        region.subtract(h.left, h.top, h.right, h.bottom);
    }
    EXPECT_EQ(region.isEmpty(), c.empty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelRegionTest,
    ::testing::Values(
        RegionCase{"NoSize", 0, 10, {}, true}, RegionCase{"NothingTaken", 10, 10, {}, false},
        RegionCase{"OneCover", 10, 10, {{-5, -5, 20, 20}}, true},
        RegionCase{"TwoHalves", 10, 10, {{0, 0, 10, 5}, {0, 5, 10, 10}}, true},
        RegionCase{"HalvesWithAGapRow", 10, 10, {{0, 0, 10, 4}, {0, 5, 10, 10}}, false},
        RegionCase{"RingLeavesTheMiddle",
                   9,
                   9,
                   {{0, 0, 9, 3}, {0, 6, 9, 9}, {0, 3, 3, 6}, {6, 3, 9, 6}},
                   false},
        RegionCase{"RingThenMiddle",
                   9,
                   9,
                   {{0, 0, 9, 3}, {0, 6, 9, 9}, {0, 3, 3, 6}, {6, 3, 9, 6}, {3, 3, 6, 6}},
                   true},
        RegionCase{"MiddleFirstThenQuarters",
                   8,
                   8,
                   {{2, 2, 6, 6}, {0, 0, 4, 4}, {4, 0, 8, 4}, {0, 4, 4, 8}, {4, 4, 8, 8}},
                   true},
        RegionCase{
            "EmptyHolesTakeNothing", 4, 4, {{0, 0, 0, 4}, {0, 0, 4, 0}, {3, 3, 1, 1}}, false},
        RegionCase{"OutsideTakesNothing", 4, 4, {{4, 0, 8, 4}, {-4, 0, 0, 4}}, false},
        RegionCase{"LastColumnMissing", 4, 4, {{0, 0, 3, 4}}, false}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
