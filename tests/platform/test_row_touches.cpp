// A held row lights up after the phone's short delay; a swipe slides it open or shut.
#include "TouchFixture.h"

namespace {
using RowHighlight = TouchFixture;

TEST_F(RowHighlight, AHeldRowLightsAfterTheDelayAndGoesDarkWhenTheTouchScrolls) {
    const CGPoint p = rowPoint(3);
    down(p);
    wait(UIWindow::kHighlightDelay / 2);
    EXPECT_FALSE(cell(3)->isHighlighted());
    wait(UIWindow::kHighlightDelay);
    EXPECT_TRUE(cell(3)->isHighlighted());
    moveTo({p.x, p.y - 30});
    EXPECT_FALSE(cell(3)->isHighlighted());
    up({p.x, p.y - 30});
    EXPECT_TRUE(rows->selected.empty());
}

TEST_F(RowHighlight, AQuickTapLightsTheRowAtOnceAndSelectsIt) {
    const CGPoint p = rowPoint(4);
    down(p);
    EXPECT_FALSE(cell(4)->isHighlighted());
    up(p);
    EXPECT_TRUE(cell(4)->isHighlighted());
    EXPECT_EQ(rows->selected, std::vector<long>{4});
    settle();
    EXPECT_FALSE(cell(4)->isHighlighted());
}

TEST_F(RowHighlight, ACancelledTouchLeavesTheRowDark) {
    down(rowPoint(1));
    wait(1);
    EXPECT_TRUE(cell(1)->isHighlighted());
    UIApplication::sharedApplication()->keyWindow()->touchCancel();
    EXPECT_FALSE(cell(1)->isHighlighted());
    EXPECT_TRUE(rows->selected.empty());
}

using SwipeToDelete = TouchFixture;

TEST_F(SwipeToDelete, TheRowFollowsTheFinger) {
    const CGPoint p = rowPoint(2, 300);
    down(p);
    moveTo({p.x - 30, p.y});
    EXPECT_EQ(cell(2)->swipeOffset(), -30);
    moveTo({p.x - 60, p.y});
    EXPECT_EQ(cell(2)->swipeOffset(), -60);
    EXPECT_FALSE(cell(2)->deleteConfirmationButton()->isHidden());
    moveTo({p.x - 200, p.y});
    EXPECT_LT(cell(2)->swipeOffset(), -UITableViewCell::kDeleteConfirmationWidth);
    EXPECT_GT(cell(2)->swipeOffset(), -200); // past the button it stretches
    up({p.x - 200, p.y});
}

struct SwipeCase {
    const char* name;
    std::vector<CGFloat> path; // finger x offsets from the start, one per move
    double stepSeconds;
    bool open;
};
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class SwipeRelease : public TouchFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeRelease, SnapsOpenOrShutByWhereAndHowFastItWasLetGo) {
    const CGPoint p = rowPoint(2, 300);
    down(p);
    for (const CGFloat x : GetParam().path) {
        moveTo({p.x + x, p.y}, GetParam().stepSeconds);
    }
    wait(GetParam().stepSeconds);
    up({p.x + GetParam().path.back(), p.y});
    settle();
    const bool open = GetParam().open;
    EXPECT_EQ(cell(2)->isShowingDeleteConfirmation(), open);
    EXPECT_EQ(cell(2)->swipeOffset(), open ? -UITableViewCell::kDeleteConfirmationWidth : 0);
    EXPECT_EQ(cell(2)->deleteConfirmationButton()->isHidden(), !open);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, SwipeRelease,
    ::testing::Values(SwipeCase{"ShortAndSlow", {-10, -20, -30}, 0.2, false},
                      SwipeCase{"PastHalfTheButton", {-20, -40, -60}, 0.2, true},
                      SwipeCase{"FarPastTheButton", {-100, -200}, 0.2, true},
                      SwipeCase{"ShortButFlicked", {-10, -20, -30}, 0.01, true},
                      SwipeCase{"DraggedBackBeforeLettingGo", {-40, -80, -40, -20}, 0.2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeToDelete, ATouchElsewhereShutsTheRevealedDeleteAndDoesNothingElse) {
    table->userSwipedCell(*cell(2), true, now);
    settle();
    ASSERT_TRUE(cell(2)->isShowingDeleteConfirmation());
    down(rowPoint(6));
    up(rowPoint(6));
    EXPECT_FALSE(cell(2)->isShowingDeleteConfirmation());
    EXPECT_TRUE(rows->selected.empty());
    settle();
    EXPECT_EQ(cell(2)->swipeOffset(), 0);
}

TEST_F(SwipeToDelete, TheRevealedDeleteIsTheDestructiveRedAndDeletes) {
    table->userSwipedCell(*cell(2), true, now);
    settle();
    const auto& button = cell(2)->deleteConfirmationButton();
    EXPECT_EQ(button->backgroundColor(), (UIColor{1, 59.0 / 255, 48.0 / 255, 1}));
    const CGPoint centre = button->convertPointToView(button->bounds().center(), nullptr);
    down(centre);
    up(centre);
    EXPECT_EQ(table->numberOfRowsInSection(0), 199);
}

struct DeleteTapCase {
    const char* name;
    bool shutFirst; // another touch shuts the revealed Delete before the tap
    double slidFor; // seconds the row slides before the tap
    bool deletes;
};
void PrintTo(const DeleteTapCase& c, std::ostream* os) {
    *os << c.name;
}

class DeleteTap : public TouchFixture, public ::testing::WithParamInterface<DeleteTapCase> {};

// A Delete under the finger deletes while it shows or slides in; on its way out it is already
// put away and deletes nothing.
TEST_P(DeleteTap, DeletesOnlyWhileTheRowOffersIt) {
    table->userSwipedCell(*cell(2), true, now);
    if (GetParam().shutFirst) {
        settle();
        down(rowPoint(6));
        up(rowPoint(6));
    }
    wait(GetParam().slidFor);
    app().layoutIfNeeded();
    const auto& button = cell(2)->deleteConfirmationButton();
    const CGPoint centre = button->convertPointToView(button->bounds().center(), nullptr);
    ASSERT_EQ(app().windows().back()->hitTest(centre), button) << "the tap lands on the Delete";
    down(centre);
    up(centre);
    EXPECT_EQ(table->numberOfRowsInSection(0), GetParam().deletes ? 199 : 200);
}

INSTANTIATE_TEST_SUITE_P(Taps, DeleteTap,
                         ::testing::Values(DeleteTapCase{"Shown", false, 10, true},
                                           DeleteTapCase{"SlidingIn", false, 0.05, true},
                                           DeleteTapCase{"SlidingAway", true, 0.05, false}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
