// The app on phones other than the preview: launched on their screens, or with the screen
// turned under it mid-use, it lays its views out by the interface file's masks (a taller phone
// shows more rows, a wider one wider rows and tiles) and keeps what it showed.
#include "platform/views/UITableView.h"
#include "support/LaunchedAppTest.h"

namespace {

struct Phone {
    CGSize size;
    UIEdgeInsets safeArea;
};
constexpr Phone kPreview{{375, 667}, {20, 0, 0, 0}};
constexpr Phone kSmall{{320, 568}, {20, 0, 0, 0}};
constexpr Phone kTall{{430, 932}, {59, 0, 34, 0}};
constexpr Phone kTurned{{932, 430}, {0, 59, 21, 59}};

using ScreenSizes = LaunchedAppTest;

// The first plain view (a container: not the day's title label) under `root` with the
// accessibility label, depth first.
UIView* labelled(UIView& root, const std::string& label) {
    if (root.kind() == "view" && root.effectiveAccessibilityLabel() == label) {
        return &root;
    }
    for (const auto& sub : root.subviews()) {
        if (auto* found = labelled(*sub, label)) {
            return found;
        }
    }
    return nullptr;
}

CGRect onScreen(const UIView& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

TEST_F(ScreenSizes, TheWeeksTilesShareTheDaysWidthOnEveryPhone) {
    for (const auto& phone : {kSmall, kPreview, kTall, kTurned}) {
        SCOPED_TRACE(phone.size.width);
        relaunchOn(phone.size, phone.safeArea);
        auto* monday = labelled(*app->mainWindow(), "Monday");
        ASSERT_NE(monday, nullptr);
        const CGRect day = onScreen(*monday);
        EXPECT_NEAR(day.width(), phone.size.width - 16, 0.01);
        CGFloat left = day.minX();
        for (const char* meal : {"Breakfast", "Lunch", "Dinner"}) {
            const CGRect tile = onScreen(*labelled(*monday, meal));
            // The tiles keep their order and their gaps, and grow with the day.
            EXPECT_GE(tile.minX(), left);
            EXPECT_NEAR(tile.width(), 114 * day.width() / 359, 0.01);
            left = tile.maxX();
        }
        EXPECT_NEAR(left, day.maxX(), 0.01);
    }
}

UITableView* firstTable(UIView& root) {
    if (auto* table = dynamic_cast<UITableView*>(&root)) {
        return table;
    }
    for (const auto& sub : root.subviews()) {
        if (auto* found = firstTable(*sub)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(ScreenSizes, ATallerPhoneShowsMoreOfEachList) {
    const auto rowsShown = [&](const Phone& phone, const std::string& steps, std::size_t tabIndex) {
        relaunchOn(phone.size, phone.safeArea);
        run(steps);
        app->layoutIfNeeded();
        return firstTable(*tab(tabIndex)->topViewController()->view())
            ->indexPathsForVisibleRows()
            .size();
    };
    struct Case {
        const char* steps;
        std::size_t tab;
    };
    for (const auto& c : {Case{"", 0}, Case{"tab Cart\ntap Checkout\nwait 0.5", 3}}) {
        SCOPED_TRACE(c.steps);
        const auto small = rowsShown(kSmall, c.steps, c.tab);
        const auto preview = rowsShown(kPreview, c.steps, c.tab);
        const auto tall = rowsShown(kTall, c.steps, c.tab);
        EXPECT_LE(small, preview);
        EXPECT_LT(preview, tall);
        EXPECT_LT(small, tall);
    }
}

TEST_F(ScreenSizes, TurningThePhoneMidUseKeepsTheScreenAndShowsWhatALaunchTurnedWouldShow) {
    const std::string steps = "tab Dishfolios\n"
                              "tap \"Favorite Foods\"\n"
                              "wait 0.5\n"
                              "tab Cart\n"
                              "tap Checkout\n"
                              "wait 0.5\n"
                              "tap \"Address 1\"\n"
                              "type \"1 Main St\"\n";
    relaunchOn(kTurned.size, kTurned.safeArea);
    run(steps);
    const std::string launchedTurned = run("print");

    relaunchOn(kTall.size, kTall.safeArea);
    run(steps);
    const std::string upright = run("print");
    EXPECT_NE(upright, launchedTurned);
    app->setScreen(kTurned.size, kTurned.safeArea);
    EXPECT_EQ(run("print"), launchedTurned);
    EXPECT_NE(app->keyboardField(), nullptr);
    app->setScreen(kTall.size, kTall.safeArea);
    EXPECT_EQ(run("print"), upright);
    EXPECT_EQ(formText("address1"), "1 Main St");
    run("tab Dishfolios");
    EXPECT_EQ(tab(1)->viewControllers().size(), 2u);
}
} // namespace
