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
TEST(DriverAutomation, TheAppsControlsAreFoundByIdentifierWhateverTheyShow) {
    // The week's Edit button reads Done while editing; its identifier stays.
    const auto run = runDriver("tab Week\ntap #edit\nexpect Done\n"
                               "tap #delete in #monday / #breakfast\n"
                               "expect Add in #monday / #breakfast\ntap #edit\nexpect Edit\n"
                               "tab Cart\ntap #checkout\ntap #zip\ntype 12345\n"
                               "expect 12345 in #zip\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}
} // namespace
