// The driver as a tool for scripts written against the real app: steps wait for the screen to
// come to rest, rows are tapped where they take the touch.
#include "support/DriverRun.h"

#include <gtest/gtest.h>

namespace {
TEST(DriverAutomation, ATapAfterAnOverscrollLandsOnceTheListHasSprungBack) {
    const auto run = runDriver("tab Cart\ntap Checkout\ndrag 187 560 187 70\ntap \"Zip\"\n"
                               "type \"x\"\nexpect \"x\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

TEST(DriverAutomation, ARowWhoseMiddleIsAControlIsTappedBesideIt) {
    const auto run = runDriver("tab Search\nrow 0 0\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with("You selected cell #0!\n")) << run.out;
}
} // namespace
