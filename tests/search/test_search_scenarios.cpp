#include "support/DriverRun.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The "Search" bar button; the tab has the same title, so the script names the bar.
const std::string kTapSearchButton = "tap \"Search\" in \"Navigation bar\"\n";

std::string addIngredient(const std::string& name) {
    return "tap \"Add Ingredient\"\ntype \"" + name + "\"\nreturn\n";
}

// Runs the script on the Search tab and expects every step to succeed.
DriverRun runOnSearchTab(const std::string& steps) {
    auto run = runDriver("tab Search\n" + steps);
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(SearchScenario, AFreshScreenListsEveryRecipe) {
    runOnSearchTab(kTapSearchButton + "expect \"Results\"\n"
                                      "expect \"Scrambled eggs\"\n"
                                      "expect \"Omelette\"\n"
                                      "expect \"Hot Pocket\"\n"
                                      "expect \"Pepper steak\"\n");
}

TEST(SearchScenario, AddingEggTwiceGivesTwoRowsAndBothAreSearched) {
    auto run =
        runOnSearchTab(addIngredient("egg") + addIngredient("egg") + "print\n" + kTapSearchButton +
                       "expect \"Scrambled eggs\"\n"
                       "expect \"Omelette\"\n"
                       "expect-not \"Hot Pocket\"\n"
                       "expect-not \"Pepper steak\"\n");
    EXPECT_EQ(count(run.err, "cell \"egg\""), 2u) << run.err;
}

TEST(SearchScenario, DeletingTheMiddleIngredientKeepsTheOthersInOrder) {
    auto run =
        runOnSearchTab(addIngredient("flour") + addIngredient("milk") + addIngredient("salt") +
                       "tap \"Delete\" in \"milk\"\n"
                       "expect-not \"milk\"\n"
                       "print\n");
    const auto flour = run.err.find("cell \"flour\"");
    const auto salt = run.err.find("cell \"salt\"");
    ASSERT_NE(flour, std::string::npos) << run.err;
    ASSERT_NE(salt, std::string::npos) << run.err;
    EXPECT_LT(flour, salt);
}

TEST(SearchScenario, TheSliderLimitsCookingTimeAndAtItsMaximumLimitsNothing) {
    runOnSearchTab("slide \"Cooking time\" 10\n"
                   "expect \"Less than 10 minutes\"\n" +
                   kTapSearchButton +
                   "expect \"Scrambled eggs\"\n"
                   "expect-not \"Omelette\"\n"
                   "back\n"
                   "slide \"Cooking time\" max\n"
                   "expect \"Any length of time\"\n" +
                   kTapSearchButton +
                   "expect \"Scrambled eggs\"\n"
                   "expect \"Omelette\"\n"
                   "expect \"Hot Pocket\"\n"
                   "expect \"Pepper steak\"\n");
}

TEST(SearchScenario, TheSliderMovesOnlyUnderAFingerOnItsThumb) {
    // A tap in the middle of the track leaves the time where it was; a tap on the row beside
    // the slider selects the row; a drag from the thumb moves it.
    auto run = runOnSearchTab("tap \"Cooking time\"\n"
                              "expect \"Less than 30 minutes\"\n"
                              "expect \"30\"\n");
    EXPECT_EQ(count(run.out, "You selected cell"), 0u) << run.out;
    run = runOnSearchTab("tap \"Less than 30 minutes\"\n"
                         "slide \"Cooking time\" 45\n"
                         "expect \"Less than 45 minutes\"\n");
    EXPECT_EQ(count(run.out, "You selected cell #0!\n"), 1u) << run.out;
}

TEST(SearchScenario, TappingTheSecondIngredientRowOnlyReportsIt) {
    auto run = runOnSearchTab(addIngredient("flour") + addIngredient("milk") +
                              "row 1 1\n"
                              "expect \"Search recipes\"\n"
                              "expect \"flour\"\n"
                              "expect \"milk\"\n");
    EXPECT_EQ(count(run.out, "You selected cell #1!\n"), 1u) << run.out;
    EXPECT_EQ(count(run.out, "You selected cell"), 1u) << run.out;
}

TEST(SearchScenario, TheSearchKeyAndCancelOnlyDismissTheKeyboard) {
    for (const std::string dismiss : {"return\n", "tap \"Cancel\"\n"}) {
        auto run = runOnSearchTab("tap \"Search recipes\"\n"
                                  "type \"Soup\"\n"
                                  "expect \"Cancel\"\n" +
                                  dismiss +
                                  "expect-not \"Cancel\"\n"
                                  "expect-not \"Results\"\n"
                                  "print\n");
        EXPECT_NE(run.err.find("textField \"Search recipes\" text \"Soup\"\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("focused"), std::string::npos) << run.err;
    }
}

TEST(SearchScenario, KeywordsMatchRecipeNamesIgnoringCase) {
    runOnSearchTab("tap \"Search recipes\"\n"
                   "type \"EGG\"\n"
                   "return\n" +
                   kTapSearchButton +
                   "expect \"Scrambled eggs\"\n"
                   "expect-not \"Omelette\"\n"
                   "expect-not \"Hot Pocket\"\n"
                   "expect-not \"Pepper steak\"\n");
}

TEST(SearchScenario, TappingTheSecondResultOpensThatRecipe) {
    auto run = runOnSearchTab(kTapSearchButton + "row 0 1\nprint\n");
    EXPECT_NE(run.err.find("navigation: \"Omelette\"; back: \"Results\""), std::string::npos)
        << run.err;
}

} // namespace
