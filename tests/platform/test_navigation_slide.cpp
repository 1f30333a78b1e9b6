// A push or pop lays the incoming screen out before it slides, the bar keeps what it showed to
// cross-fade, and a slide cut short by another tab ends at once.
#include "platform/animation/CAMediaTiming.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/views/UITableView.h"
#include "support/ShowInWindow.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// A screen that is a table of three rows, each with a button its layout gives an image.
struct ListScreen : UIViewController, UITableViewDataSource {
    struct Row : UITableViewCell {
        Row() { contentView()->addSubview(button); }
        void layoutSubviews() override {
            UITableViewCell::layoutSubviews();
            button->setFrame(CGRectMake(bounds().width() - 44, 0, 44, bounds().height()));
            button->setTitleForState("Cart", UIControlStateNormal);
        }
        std::shared_ptr<UIButton> button = std::make_shared<UIButton>();
    };
    void viewDidLoad() override {
        table->setFrame(view()->bounds());
        table->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                   UIViewAutoresizingFlexibleHeight);
        view()->addSubview(table);
    }
    long numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 3; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath&) override {
        return std::make_shared<Row>();
    }
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>();
};

std::shared_ptr<ListScreen> listScreen(const std::string& title) {
    auto screen = std::make_shared<ListScreen>();
    screen->setTitle(title);
    screen->table->setDataSource(std::shared_ptr<UITableViewDataSource>(screen, screen.get()));
    return screen;
}

std::vector<std::string> texts(const std::vector<std::shared_ptr<UIView>>& views) {
    std::vector<std::string> found;
    for (const auto& v : views) {
        if (auto t = v->displayedText()) {
            found.push_back(*t);
        }
    }
    return found;
}

class NavigationSlide : public ::testing::Test {
  protected:
    void SetUp() override {
        CASetCurrentMediaTime(50);
        nav = showInWindow(root, {375, 667});
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    std::shared_ptr<ListScreen> root = listScreen("Recipes");
    std::shared_ptr<UINavigationController> nav;
};

TEST_F(NavigationSlide, APushLaysOutTheIncomingScreenBeforeItsFirstFrame) {
    auto pushed = listScreen("Eggs");
    nav->pushViewControllerAnimated(pushed, true);
    ASSERT_TRUE(nav->isTransitioning(CACurrentMediaTime()));
    // No layout pass has run since: the host's first frame of the slide draws this.
    EXPECT_EQ(pushed->view()->frame(), CGRectMake(0, 64, 375, 603));
    ASSERT_EQ(pushed->table->visibleCells().size(), 3U);
    for (const auto& cell : pushed->table->visibleCells()) {
        const auto& button = static_cast<ListScreen::Row&>(*cell).button;
        EXPECT_EQ(button->currentTitle(), "Cart");
        EXPECT_EQ(button->frame().width(), 44);
    }
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "Eggs");
    EXPECT_GT(nav->navigationBar()->titleLabel()->frame().width(), 0);
}

TEST_F(NavigationSlide, TheBarKeepsWhatItShowedToFadeOutTouchingNothing) {
    nav->pushViewControllerAnimated(listScreen("Eggs"), true);
    const auto& bar = *nav->navigationBar();
    ASSERT_TRUE(bar.itemChange());
    EXPECT_TRUE(bar.itemChange()->push);
    EXPECT_EQ(texts(bar.itemChange()->leaving), std::vector<std::string>{"Recipes"});
    for (const auto& leaving : bar.itemChange()->leaving) {
        EXPECT_FALSE(leaving->superview());
        EXPECT_GT(leaving->frame().width(), 0); // where it stood
    }
    EXPECT_EQ(bar.backButton()->currentTitle(), "Recipes");

    CASetCurrentMediaTime(51);
    nav->popViewControllerAnimated(true);
    ASSERT_TRUE(bar.itemChange());
    EXPECT_FALSE(bar.itemChange()->push);
    auto leaving = texts(bar.itemChange()->leaving);
    std::ranges::sort(leaving);
    EXPECT_EQ(leaving, (std::vector<std::string>{"Eggs", "Recipes"})); // title and back button
    EXPECT_TRUE(bar.backButton()->isHidden());
}

TEST_F(NavigationSlide, AnotherTabChosenMidSlideEndsTheSlideAtOnce) {
    auto tabs = std::make_shared<UITabBarController>();
    auto other = std::make_shared<UIViewController>();
    auto stack = UINavigationController::initWithRootViewController(listScreen("Recipes"));
    tabs->setViewControllers({stack, other});
    auto window = UIApplication::sharedApplication()->keyWindow();
    window->setRootViewController(tabs);
    UIApplication::sharedApplication()->layoutIfNeeded();

    auto pushed = listScreen("Eggs");
    stack->pushViewControllerAnimated(pushed, true);
    CASetCurrentMediaTime(50 + UINavigationController::kTransitionDuration / 3);
    tabs->selectTab(1);
    EXPECT_FALSE(stack->transition());
    EXPECT_FALSE(stack->navigationBar()->itemChange());
    EXPECT_FALSE(UINavigationController::anyTransitionRunning(CACurrentMediaTime()));

    tabs->selectTab(0);
    UIApplication::sharedApplication()->layoutIfNeeded();
    EXPECT_EQ(stack->topViewController(), pushed);
    EXPECT_FALSE(stack->isTransitioning(CACurrentMediaTime()));
    EXPECT_EQ(pushed->view()->frame().minX(), 0);
}
} // namespace
