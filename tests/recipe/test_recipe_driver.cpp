// The recipe screen driven as a person uses it, on the launch data. The search results list
// Scrambled eggs (Egg 2, Milk 1/4 cup, Salt & pepper, Butter 2 tsp.) first, then Omelette
// (Egg 2, Milk 1/4 cup, Salt & pepper, Onion); Favorite Foods holds Pepper steak.
#include "support/DriverRun.h"

#include <gtest/gtest.h>

namespace {

// The search button sits in the navigation bar next to the "Search" title and tab.
const std::string kOpenResults =
    "tab Search\ntap \"Search\" in \"Navigation bar\"\nexpect \"Results\"\n";
// The numbers are section and row, both counted from 0, so "row 0 0" opens the first result and
// "row 0 1" the second.
const std::string kOpenScrambledEggs = kOpenResults + "row 0 0\n";
const std::string kOpenOmelette = kOpenResults + "row 0 1\n";

// A run that ends with a status other than 0 fails the test and shows what the program wrote to
// its error output. The check is an EXPECT because a function that returns a value cannot use
// ASSERT, so the caller's own checks still run. Tests that drop the returned run rest on this
// status alone.
DriverRun runThrough(const std::string& script) {
    auto run = runDriver(script);
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The expected lines are the joined row texts: an ingredient with an amount shows it in
// parentheses, and one without, such as "Salt & pepper", shows the name alone.
TEST(RecipeDriver, OpenedFromTheResultsItShowsTheRecipeAndOffersAdding) {
    const auto run = runThrough(kOpenScrambledEggs + "expect \"Add to Dishfolio\"\n"
                                                     "expect \"Egg (2)\"\n"
                                                     "expect \"Milk (1/4 cup)\"\n"
                                                     "expect \"Salt & pepper\"\n"
                                                     "expect \"Butter (2 tsp.)\"\n"
                                                     "print\n");
    // The output of "print" arrives in the error stream, so the checks on the title, the back
    // button and the absent alert search run.err.
    EXPECT_TRUE(contains(run.err, "navigation: \"Scrambled eggs\"; back: \"Results\"")) << run.err;
    EXPECT_TRUE(contains(run.err, "button \"Add to Dishfolio\"")) << run.err;
    EXPECT_FALSE(contains(run.err, "alert:")) << run.err;
}

// The first "row 0 0" opens a collection and the second opens a recipe in it. Expecting "Steak
// (1)" before the missing button proves that the recipe is on screen; otherwise the expect-not
// would also pass on a wrong screen.
TEST(RecipeDriver, OpenedFromACollectionTheButtonIsHidden) {
    const auto run = runThrough("tab Dishfolios\nrow 0 0\nrow 0 0\n"
                                "expect \"Steak (1)\"\n"
                                "expect-not \"Add to Dishfolio\"\n"
                                "print\n");
    EXPECT_TRUE(contains(run.err, "navigation: \"Pepper steak\"")) << run.err;
}

// "tap Cart in ..." names the row by its full text, since each row has a cart button of its own.
// In the cart the name and the amount are separate texts, so the script looks for "1/4 cup" inside
// "Milk".
TEST(RecipeDriver, CartButtonsFillTheCartInTapOrder) {
    const auto run = runThrough(kOpenScrambledEggs + "tap Cart in \"Milk (1/4 cup)\"\n"
                                                     "tap Cart in \"Butter (2 tsp.)\"\n"
                                                     "tab Cart\n"
                                                     "expect \"1/4 cup\" in \"Milk\"\n"
                                                     "expect \"2 tsp.\" in \"Butter\"\n"
                                                     "expect-not \"Egg\"\n"
                                                     "print\n");
    const auto milk = run.err.find("cell \"Milk\"");
    const auto butter = run.err.find("cell \"Butter\"");
    // Both positions must be found before they are compared: npos is the largest value, so a
    // missing Butter would otherwise count as coming after Milk.
    ASSERT_NE(milk, std::string::npos) << run.err;
    ASSERT_NE(butter, std::string::npos) << run.err;
    EXPECT_LT(milk, butter);
}

// Egg is put in between the two Milk taps. That it remains shows that the second tap removed one
// entry and did not empty the cart, and that the cart screen is really showing.
TEST(RecipeDriver, ASecondTapTakesTheIngredientOutAgain) {
    runThrough(kOpenScrambledEggs + "tap Cart in \"Milk (1/4 cup)\"\n"
                                    "tap Cart in \"Egg (2)\"\n"
                                    "tap Cart in \"Milk (1/4 cup)\"\n"
                                    "tab Cart\n"
                                    "expect \"Egg\"\n"
                                    "expect-not \"Milk\"\n");
}

TEST(RecipeDriver, TwoRecipesListingTheSameIngredientShareOneEntry) {
    // Milk, 1/4 cup, put in from the scrambled eggs, shows as in the cart on the omelette,
    // so the omelette's button takes it out.
    runThrough(kOpenScrambledEggs + "tap Cart in \"Milk (1/4 cup)\"\n"
                                    "back\n"
                                    "row 0 1\n"
                                    "expect \"Onion\"\n"
                                    "tap Cart in \"Milk (1/4 cup)\"\n"
                                    "tab Cart\n"
                                    "expect-not \"Milk\"\n");
}

// The Search tab still has the recipe open when the script returns to it, so no row is opened
// again. Milk was deleted behind the row's back; the tap must go by the cart as it is now and add
// the entry, not try to take it out a second time.
TEST(RecipeDriver, AnEntryDeletedInTheCartCanBePutInAgain) {
    runThrough(kOpenScrambledEggs + "tap Cart in \"Milk (1/4 cup)\"\n"
                                    "tab Cart\n"
                                    "swipe-delete 0 0\n"
                                    "expect-not \"Milk\"\n"
                                    "tab Search\n"
                                    "expect \"Butter (2 tsp.)\"\n"
                                    "tap Cart in \"Milk (1/4 cup)\"\n"
                                    "tab Cart\n"
                                    "expect \"1/4 cup\" in \"Milk\"\n");
}

// Choosing a collection leads back to the recipe with the alert up, and "print" has to come before
// "alert OK" to record it. The second visit to the picker ends with "back" and no choice, yet the
// alert returns, because the recipe still has the status from the first choice. The last steps
// open the collection itself to see that Omelette was stored beside Pepper steak.
TEST(RecipeDriver, AddingToACollectionIsConfirmedOnEveryReturn) {
    const auto run = runThrough(kOpenOmelette + "tap \"Add to Dishfolio\"\n"
                                                "expect \"Add Omelette to Dishfolio\"\n"
                                                "row 0 0\n"
                                                "print\n"
                                                "alert OK\n"
                                                "expect-not \"Added to Dishfolio\"\n"
                                                "expect \"Add to Dishfolio\"\n"
                                                "tap \"Add to Dishfolio\"\n"
                                                "back\n"
                                                "expect \"Added Omelette to Favorite Foods.\"\n"
                                                "alert OK\n"
                                                "tab Dishfolios\n"
                                                "row 0 0\n"
                                                "expect \"Pepper steak\"\n"
                                                "expect \"Omelette\"\n");
    // The text runs to the line break, so a second button after "OK" would fail the check.
    EXPECT_TRUE(contains(run.err,
                         "alert: \"Added to Dishfolio\"; message: \"Added Omelette to Favorite "
                         "Foods.\"; buttons: \"OK\"\n"))
        << run.err;
    // This comes from the same print, taken with the alert up: the picker is gone and the recipe
    // leads back to the results.
    EXPECT_TRUE(contains(run.err, "navigation: \"Omelette\"; back: \"Results\"")) << run.err;
}

} // namespace
