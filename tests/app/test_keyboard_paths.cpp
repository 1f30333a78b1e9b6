// The app's screens under a desktop keyboard, driven in-process with the driver's `key`: what
// Escape ends, answers or leaves on each screen, and the cooking time moved by the arrows.
#include "recipe/RecipeViewController.h"
#include "search/CookingTimeViewCell.h"
#include "support/LaunchedAppTest.h"

#include <functional>

namespace {

using KeyboardPaths = LaunchedAppTest;

const std::string kToTheAlert = "tab Search\n"
                                "tap Search in \"Navigation bar\"\n"
                                "wait 0.5\n"
                                "tap \"Scrambled eggs\"\n"
                                "wait 0.5\n"
                                "tap \"Add to Dishfolio\"\n"
                                "wait 0.5\n"
                                "tap \"Favorite Foods\"\n"
                                "wait 0.5\n";

TEST_F(KeyboardPaths, EscapeOnEachScreen) {
    struct Case {
        const char* path;
        std::string steps; // up to the Escape
        std::size_t tab;   // the tab whose stack is looked at
        std::size_t screens;
        std::function<void(KeyboardPaths&)> check;
    };
    const std::vector<Case> cases = {
        {"the search bar, as its Cancel", "tab Search\ntap \"Search recipes\"\ntype egg\n", 2, 1,
         [](auto& test) {
             const auto& bar = test.searchScreen()->searchBar();
             EXPECT_EQ(bar->text(), "egg");
             EXPECT_FALSE(bar->showsCancelButton());
             EXPECT_FALSE(bar->textField()->isEditing());
         }},
        {"the alert on the recipe, by its OK", kToTheAlert, 2, 3,
         [](auto& test) {
             EXPECT_EQ(test.app->windows().size(), 1U);
             EXPECT_EQ(allDishfolios().front()->recipes().size(), 2U);
             EXPECT_TRUE(
                 std::dynamic_pointer_cast<RecipeViewController>(test.tab(2)->topViewController()));
         }},
        {"the results screen, back to the search", "tab Search\ntap Search in \"Navigation bar\"\n",
         2, 1, [](auto&) {}},
        {"an order form row, editing ends and the form stays",
         "tab Cart\ntap Checkout\nwait 0.5\ntap City\ntype Rome\n", 3, 2,
         [](auto& test) { EXPECT_EQ(test.formText("city"), "Rome"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        relaunch();
        ASSERT_EQ(run(c.steps), "");
        ASSERT_EQ(run("key escape\nwait 0.5\n"), "");
        EXPECT_FALSE(app->keyboardField());
        EXPECT_EQ(tab(c.tab)->viewControllers().size(), c.screens);
        c.check(*this);
    }
}

// With many ingredients the cooking-time row scrolls away and is not made; Tab still reaches
// its slider, scrolling back to it.
TEST_F(KeyboardPaths, TabReachesTheCookingTimeScrolledAway) {
    relaunch();
    std::string adding = "tab Search\n";
    for (int i = 0; i < 10; ++i) {
        adding += "tap \"Add Ingredient\"\ntype flour\nreturn\n";
    }
    ASSERT_EQ(run(adding + "scroll-to \"Add Ingredient\"\n"), "");
    const auto& table = searchScreen()->tableView();
    ASSERT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr) << "the row is still made";
    ASSERT_EQ(run("tap \"Search recipes\"\nkey tab\nkey right\n"), "");
    EXPECT_EQ(searchScreen()->cookingTimeCell()->maxCookingTime(), 31);
    EXPECT_EQ(run("expect \"Less than 31 minutes\"\n"), "");
    EXPECT_EQ(searchScreen()->ingredients().size(), 10U);
}

TEST_F(KeyboardPaths, TheArrowsMoveTheCookingTimeByAMinute) {
    relaunch();
    ASSERT_EQ(run("tab Search\nkey tab\nkey tab\nexpect \"Less than 30 minutes\"\n"), "");
    ASSERT_EQ(run("key right\nkey right\nkey up\nkey left\n"), "");
    EXPECT_EQ(searchScreen()->cookingTimeCell()->maxCookingTime(), 32);
    EXPECT_EQ(run("expect \"Less than 32 minutes\"\n"), "");
    // Escape takes the focus from the slider: the arrows reach nothing.
    EXPECT_NE(run("key escape\nkey right\n").find(": nothing took the key right\n"),
              std::string::npos);
}
} // namespace
