// The phone's Back on the app's screens: it pops the top screen of the tab in front, answers an
// alert with its cancel button, and at a tab's root takes nothing (the phone leaves the app);
// the depth a host mirrors in the browser's history counts those steps.
#include "platform/application/UIAlertView.h"
#include "support/LaunchedAppTest.h"

namespace {

using Back = LaunchedAppTest;

TEST_F(Back, PopsThePushedCollectionThenLeavesAtTheRoot) {
    relaunch();
    EXPECT_EQ(app->backDepth(), 0u);
    EXPECT_FALSE(app->goBack());
    run("tab Dishfolios\ntap \"Favorite Foods\"\nwait 0.5");
    EXPECT_EQ(app->backDepth(), 1u);
    EXPECT_TRUE(app->goBack());
    EXPECT_EQ(tab(1)->viewControllers().size(), 1u);
    EXPECT_EQ(app->backDepth(), 0u);
    EXPECT_FALSE(app->goBack());
}

TEST_F(Back, AnswersTheAlertWithItsCancelButtonThenPops) {
    relaunch();
    run("tab Search\ntap Search in \"Navigation bar\"\nwait 0.5\ntap \"Scrambled eggs\"\nwait 0.5\n"
        "tap \"Add to Dishfolio\"\nwait 0.5\ntap \"Favorite Foods\"\nwait 0.5");
    ASSERT_EQ(app->windows().size(), 2u);
    EXPECT_EQ(app->backDepth(), 3u); // results, recipe, alert
    EXPECT_TRUE(app->goBack());
    EXPECT_EQ(app->windows().size(), 1u);
    EXPECT_EQ(tab(2)->viewControllers().size(), 3u);
    EXPECT_EQ(app->backDepth(), 2u);
    EXPECT_TRUE(app->goBack());
    EXPECT_TRUE(app->goBack());
    EXPECT_EQ(tab(2)->viewControllers().size(), 1u);
    EXPECT_FALSE(app->goBack());
}

TEST_F(Back, AnAlertWithoutACancelButtonWaitsForItsAnswer) {
    relaunch();
    auto alert = UIAlertView::initWithTitleMessageDelegateCancelButtonTitle("Wait", std::nullopt,
                                                                            nullptr, std::nullopt);
    alert->show();
    EXPECT_EQ(app->backDepth(), 1u);
    EXPECT_FALSE(app->goBack());
    EXPECT_TRUE(alert->isVisible());
    alert->dismissWithClickedButtonIndexAnimated(0, false);
}

TEST_F(Back, FollowsTheTabInFrontAndLeavesTheFormBeingTypedIn) {
    relaunch();
    run("tab Dishfolios\ntap \"Favorite Foods\"\nwait 0.5\ntab Week");
    EXPECT_EQ(app->backDepth(), 0u);
    EXPECT_FALSE(app->goBack());
    EXPECT_EQ(tab(1)->viewControllers().size(), 2u);

    run("tab Cart\ntap Checkout\nwait 0.5\ntap \"Address 1\"\ntype \"1 Main St\"");
    ASSERT_NE(app->keyboardField(), nullptr);
    EXPECT_EQ(app->backDepth(), 1u);
    EXPECT_TRUE(app->goBack());
    EXPECT_EQ(app->keyboardField(), nullptr);
    EXPECT_EQ(tab(3)->viewControllers().size(), 1u);
    run("tab Dishfolios");
    EXPECT_EQ(app->backDepth(), 1u);
}
} // namespace
