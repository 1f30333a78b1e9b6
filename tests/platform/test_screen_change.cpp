// A host's screen: windows take its size at once, views follow by their autoresizing masks, the
// bars keep out of its safe area with their colour running under it, and what the screens
// showed (stack, scroll offset, alerts) survives the change.
#include "platform/application/UIAlertView.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/views/UITableView.h"

#include <gtest/gtest.h>

namespace {
// One section of 100 blank rows makes the list long enough for the number of visible rows to
// follow the table's height. The table exists before the view loads, so its data source can be set
// early.
struct ListScreen : UIViewController, UITableViewDataSource {
    void viewDidLoad() override {
        // The table fills the view on loading and from then on follows it only through the mask,
        // so the list sizes the tests read come from autoresizing.
        table->setFrame(view()->bounds());
        table->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                   UIViewAutoresizingFlexibleHeight);
        view()->addSubview(table);
    }
    long numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 100; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>();
};

std::shared_ptr<ListScreen> listScreen(const std::string& title) {
    auto screen = std::make_shared<ListScreen>();
    screen->setTitle(title);
    // The aliasing constructor shares ownership with the screen while pointing at its data source
    // base, so one object is both controller and data source.
    screen->table->setDataSource(std::shared_ptr<UITableViewDataSource>(screen, screen.get()));
    return screen;
}

// The insets are listed top, left, bottom, right: the turned phone has 47 points at either side
// and 21 at the bottom.
struct Phone {
    CGSize size;
    UIEdgeInsets safeArea;
};
// A notched phone upright and turned, and a desktop browser window with no insets.
constexpr Phone kUpright{{390, 844}, {47, 0, 34, 0}};
constexpr Phone kTurned{{844, 390}, {0, 47, 21, 47}};
constexpr Phone kBrowser{{1024, 700}, {}};

class ScreenChange : public ::testing::Test {
  protected:
    // The application is shared by the whole process, so it is reset before the window goes in.
    // The closing layout pass gives each test settled frames to start from.
    void SetUp() override {
        app->resetForTesting();
        tabs->setViewControllers({stacks[0], stacks[1]});
        window->setRootViewController(tabs);
        app->addWindow(window);
        window->makeKeyAndVisible();
        app->layoutIfNeeded();
    }
    void TearDown() override { app->resetForTesting(); }

    void show(const Phone& phone) {
        app->setScreen(phone.size, phone.safeArea);
        app->layoutIfNeeded();
    }
    // A cast to a reference throws std::bad_cast if the top controller is not a ListScreen, so
    // there is no null to check.
    ListScreen& top(std::size_t tab) const {
        return dynamic_cast<ListScreen&>(*stacks[tab]->topViewController());
    }

    std::shared_ptr<UIApplication> app = UIApplication::sharedApplication();
    // Members are built before SetUp runs, so this reads the screen size in force at that moment;
    // the reset in TearDown keeps it from being one that a former test had set.
    std::shared_ptr<UIWindow> window =
        std::make_shared<UIWindow>(CGRect{{0, 0}, UIApplication::screenSize()});
    std::shared_ptr<UITabBarController> tabs = std::make_shared<UITabBarController>();
    std::shared_ptr<UINavigationController> stacks[2] = {
        UINavigationController::initWithRootViewController(listScreen("Week")),
        UINavigationController::initWithRootViewController(listScreen("Cart"))};
};

// With a 20 point status bar the navigation bar is 20 + 44 = 64 high, the tab bar starts at 667 -
// 49 = 618, and the list gets the 618 - 64 = 554 between them.
TEST_F(ScreenChange, TheFirstScreenIsThePreviewsWithItsStatusBar) {
    EXPECT_EQ(window->frame(), CGRectMake(0, 0, 375, 667));
    EXPECT_EQ(stacks[0]->navigationBar()->frame(), CGRectMake(0, 0, 375, 64));
    EXPECT_EQ(tabs->tabBar()->frame(), CGRectMake(0, 618, 375, 49));
    EXPECT_EQ(top(0).view()->frame(), CGRectMake(0, 64, 375, 554));
}

TEST_F(ScreenChange, BarsKeepOutOfTheSafeAreaAndTheListTakesTheRest) {
    struct Case {
        Phone phone;
        CGRect navigationBar, list, tabBar;
    };
    // Upright, the navigation bar is 47 + 44 = 91 high and the tab bar 49 + 34 = 83, starting at
    // 844 - 83 = 761; the list keeps 761 - 91 = 670. The side insets of the turned phone leave all
    // three at the full width of 844.
    const Case cases[] = {
        {kUpright, {{0, 0}, {390, 91}}, {{0, 91}, {390, 670}}, {{0, 761}, {390, 83}}},
        {kTurned, {{0, 0}, {844, 44}}, {{0, 44}, {844, 276}}, {{0, 320}, {844, 70}}},
        {kBrowser, {{0, 0}, {1024, 44}}, {{0, 44}, {1024, 607}}, {{0, 651}, {1024, 49}}},
    };
    for (const auto& c : cases) {
        show(c.phone);
        SCOPED_TRACE(c.phone.size.width);
        EXPECT_EQ(window->frame().size, c.phone.size);
        const auto& bar = *stacks[0]->navigationBar();
        EXPECT_EQ(bar.frame(), c.navigationBar);
        // The title sits in the bar's bottom 44 points, below the status bar.
        EXPECT_EQ(bar.currentLayout().title.maxY(), c.navigationBar.maxY());
        EXPECT_GE(bar.currentLayout().title.minY(), c.phone.safeArea.top);
        EXPECT_EQ(top(0).view()->frame(), c.list);
        EXPECT_EQ(top(0).table->frame().size, c.list.size);
        EXPECT_EQ(tabs->tabBar()->frame(), c.tabBar);
        for (const auto& button : tabs->tabBar()->subviews()) {
            EXPECT_EQ(button->frame().height(), UITabBar::kHeight);
        }
    }
}

TEST_F(ScreenChange, ATallerScreenShowsMoreRowsAndTurningBackShowsFewerAgain) {
    // The count is read anew on each call. The list is 554 high at first, 670 upright and 276
    // turned.
    const auto rowsShown = [&] { return top(0).table->indexPathsForVisibleRows().size(); };
    const auto first = rowsShown();
    show(kUpright);
    const auto taller = rowsShown();
    EXPECT_GT(taller, first);
    show(kTurned);
    EXPECT_LT(rowsShown(), first);
    show(kUpright);
    EXPECT_EQ(rowsShown(), taller);
}

TEST_F(ScreenChange, TurningThePhoneKeepsThePushedScreenItsScrollAndTheOtherTab) {
    auto pushed = listScreen("Omelette");
    stacks[0]->pushViewControllerAnimated(pushed, false);
    app->layoutIfNeeded();
    pushed->table->setContentOffset({0, 400});
    show(kTurned);
    EXPECT_EQ(stacks[0]->topViewController(), pushed);
    EXPECT_EQ(pushed->table->contentOffset().y, 400);
    EXPECT_EQ(pushed->view()->frame().width(), 844);
    EXPECT_EQ(stacks[0]->navigationBar()->topItem(), pushed->navigationItem());

    // The screen beneath and the tab away were not in the window: they take the new size
    // when they come back.
    stacks[0]->popViewControllerAnimated(false);
    app->layoutIfNeeded();
    EXPECT_EQ(top(0).view()->frame(), CGRectMake(0, 44, 844, 276));
    tabs->selectTab(1);
    app->layoutIfNeeded();
    EXPECT_EQ(top(1).view()->frame(), CGRectMake(0, 44, 844, 276));
}

TEST_F(ScreenChange, ANewSafeAreaAloneLaysTheBarsOutAgain) {
    // The size equals the starting one, so only the insets can prompt this layout: 44 + 44 = 88
    // for the navigation bar, 49 + 34 = 83 for the tab bar.
    show({{375, 667}, {44, 0, 34, 0}});
    EXPECT_EQ(stacks[0]->navigationBar()->frame(), CGRectMake(0, 0, 375, 88));
    EXPECT_EQ(tabs->tabBar()->frame(), CGRectMake(0, 584, 375, 83));

    // A tab that was away when the safe area changed, in a frame of the same size.
    show({{375, 667}, {20, 0, 0, 0}});
    tabs->selectTab(1);
    // The first tab was laid out with a top inset of 20 and is hidden while it grows to 44. Its
    // frame stays the same, so the inset alone must bring its bar from 64 to 88 and leave the list
    // 618 - 88 = 530.
    show({{375, 667}, {44, 0, 0, 0}});
    tabs->selectTab(0);
    app->layoutIfNeeded();
    EXPECT_EQ(stacks[0]->navigationBar()->frame(), CGRectMake(0, 0, 375, 88));
    EXPECT_EQ(top(0).view()->frame(), CGRectMake(0, 88, 375, 530));
}

TEST_F(ScreenChange, AnAlertStaysCentredOverTheTurnedScreen) {
    auto alert = UIAlertView::initWithTitleMessageDelegateCancelButtonTitle(
        "Added", "To Favorite Foods", nullptr, "OK");
    alert->show();
    app->layoutIfNeeded();
    show(kTurned);
    EXPECT_EQ(app->keyWindow()->frame().size, kTurned.size);
    EXPECT_NEAR(alert->frame().center().x, 844 / 2.0, 0.5);
    EXPECT_NEAR(alert->frame().center().y, 390 / 2.0, 0.5);
    alert->dismissWithClickedButtonIndexAnimated(0, false);
}

TEST_F(ScreenChange, AViewMeasuresTheSafeAreaItReaches) {
    show(kUpright);
    // The view spans y from 20 to 840 and the safe area runs from 47 to 844 - 34 = 810, so 27
    // points lie under the top inset and 30 under the bottom one. Moved to 100 through 200 it
    // touches neither.
    auto view = std::make_shared<UIView>(CGRectMake(10, 20, 100, 820));
    window->addSubview(view);
    EXPECT_EQ(view->safeAreaInsets(), (UIEdgeInsets{27, 0, 30, 0}));
    view->setFrame(CGRectMake(0, 100, 390, 100));
    EXPECT_EQ(view->safeAreaInsets(), UIEdgeInsets{});
    view->removeFromSuperview();
    EXPECT_EQ(view->safeAreaInsets(), UIEdgeInsets{});
}

TEST_F(ScreenChange, ATestsResetTakesThePreviewsScreenAgain) {
    show(kBrowser);
    app->resetForTesting();
    EXPECT_EQ(UIApplication::screenSize(), (CGSize{375, 667}));
    EXPECT_EQ(UIApplication::screenSafeAreaInsets(), (UIEdgeInsets{20, 0, 0, 0}));
}
} // namespace
