// A flicked list coasts, stretches past its ends and springs back, and stops under a finger.
#include "TouchFixture.h"

namespace {
using Scrolling = TouchFixture;

TEST_F(Scrolling, AReleasedDragCoastsFartherTheFasterItWasAndStops) {
    std::vector<CGFloat> coasted;
    for (const CGFloat speed : {300.0, 900.0, 2700.0}) {
        table->setContentOffset({0, 0});
        flick({200, 500}, -120, speed);
        const CGFloat released = offset();
        wait(0.1);
        const CGFloat early = offset() - released;
        wait(0.1);
        const CGFloat later = offset() - released - early;
        EXPECT_GT(early, later) << "slows down at " << speed;
        settle();
        EXPECT_FALSE(UIMotion::anyRunning()) << "comes to rest at " << speed;
        const CGFloat rest = offset();
        wait(1);
        EXPECT_EQ(offset(), rest);
        coasted.push_back(rest - released);
    }
    EXPECT_GT(coasted[0], 0);
    EXPECT_GT(coasted[1], coasted[0]);
    EXPECT_GT(coasted[2], coasted[1]);
}

TEST_F(Scrolling, MovesThatTakeNoTimeScrollWithoutCoasting) {
    down({200, 500});
    app().touchMove({200, 450});
    app().touchMove({200, 400});
    up({200, 400});
    EXPECT_EQ(offset(), 100);
    settle();
    EXPECT_EQ(offset(), 100);
}

TEST_F(Scrolling, ADragPastTheTopStretchesLessThanTheFingerAndSpringsBack) {
    down({200, 200});
    moveTo({200, 260});
    moveTo({200, 320});
    EXPECT_LT(offset(), 0);
    EXPECT_GT(offset(), -120);
    wait(0.5); // held still, so let go without speed
    up({200, 320});
    wait(0.1);
    EXPECT_LT(offset(), 0);
    settle();
    EXPECT_EQ(offset(), table->minimumContentOffset().y);
}

TEST_F(Scrolling, AFlickPastTheBottomOvershootsAndSettlesOnTheEnd) {
    const CGFloat end = table->maximumContentOffset().y;
    table->setContentOffset({0, end - 100});
    flick({200, 500}, -60, 3000);
    CGFloat furthest = offset();
    for (int i = 0; i < 100; ++i) {
        wait(0.016);
        furthest = std::max(furthest, offset());
    }
    EXPECT_GT(furthest, end);
    settle();
    EXPECT_EQ(offset(), end);
}

TEST_F(Scrolling, ATapWhileCoastingStopsItAndSelectsNoRow) {
    flick({200, 500}, -120, 2000);
    wait(0.1);
    const CGPoint row = rowPoint(table->indexPathsForVisibleRows()[5].row);
    down(row);
    const CGFloat caught = offset();
    up(row);
    settle();
    EXPECT_EQ(offset(), caught);
    EXPECT_TRUE(rows->selected.empty());
    EXPECT_FALSE(table->indexPathForSelectedRow());
    down(row);
    up(row); // the list at rest: now a tap is a tap
    EXPECT_EQ(rows->selected.size(), 1U);
}

TEST_F(Scrolling, TheIndicatorShowsWhileMovingAndFadesAfter) {
    EXPECT_EQ(table->scrollIndicatorAlpha(now), 0);
    flick({200, 500}, -120, 1500);
    EXPECT_EQ(table->scrollIndicatorAlpha(now), 1);
    const auto moving = table->verticalScrollIndicatorRect();
    ASSERT_TRUE(moving);
    EXPECT_LT(moving->height(), table->bounds().height() / 2);
    wait(0.3);
    EXPECT_GT(table->verticalScrollIndicatorRect()->minY(), moving->minY());
    settle();
    EXPECT_EQ(table->scrollIndicatorAlpha(now), 0);
    EXPECT_FALSE(UIMotion::anyRunning()); // an idle list wakes nobody
}

TEST_F(Scrolling, AWheelNotchGlidesAndStopsAtTheEnd) {
    app().scrollWheel(rowPoint(2), 40, UIApplication::WheelScroll::Glide);
    EXPECT_EQ(offset(), 0);
    wait(UIScrollView::kGlideDuration / 2);
    EXPECT_GT(offset(), 0);
    EXPECT_LT(offset(), 40);
    app().scrollWheel(rowPoint(2), 40, UIApplication::WheelScroll::Glide);
    settle();
    EXPECT_EQ(offset(), 80);
    app().scrollWheel(rowPoint(2), -1000, UIApplication::WheelScroll::Glide);
    settle();
    EXPECT_EQ(offset(), 0);
}
} // namespace
