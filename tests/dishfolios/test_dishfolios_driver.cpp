// The collection screens driven as a person uses them, on the launch data: one collection,
// "Favorite Foods", holding Pepper steak; Monday's lunch is empty.
#include "support/DriverRun.h"

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult runsThrough(const std::string& script) {
    const auto run = runDriver(script);
    if (run.status == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "status " << run.status << "\n" << run.err;
}

TEST(DishfoliosDriver, NewCollectionIsNamedAsItIsTyped) {
    EXPECT_TRUE(runsThrough(R"script(tab Dishfolios
tap Add
expect-not "Dishfolio"
type "Pasta"
expect "Pasta"
return
back
expect "Favorite Foods"
expect "Pasta"
)script"));
}

TEST(DishfoliosDriver, LeavingANewCollectionUnnamedKeepsAnEmptyRow) {
    const auto run = runDriver("tab Dishfolios\ntap Add\nback\nprint\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("cell \"Favorite Foods\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("        cell accessory disclosure\n"), std::string::npos) << "an unlabelled row\n"
                                                                 << run.err;
}

TEST(DishfoliosDriver, RenamingShowsInTheListAndThePickers) {
    EXPECT_TRUE(runsThrough(R"script(tab Dishfolios
row 0 0
expect "Favorite Foods"
expect "Pepper steak"
tap Name
delete 5
type "Meals"
return
back
expect "Favorite Meals"
expect-not "Favorite Foods"
tab Week
tap Shuffle
expect "Favorite Meals"
)script"));
}

TEST(DishfoliosDriver, UnicodeNamesAreKeptWhole) {
    // A combining acute, a pasta emoji and a family joined with ZWJ: one keystroke each. The
    // delete key takes one UTF-16 unit or whole pair at a time: five take the family away.
    EXPECT_TRUE(runsThrough(R"script(tab Dishfolios
tap Add
type "Cafe\u0301 \U0001F35D \U0001F468\u200D\U0001F469\u200D\U0001F467"
back
expect "Cafe\u0301 \U0001F35D \U0001F468\u200D\U0001F469\u200D\U0001F467"
row 0 1
tap Name
delete 5
type "\u05E9\u05DC\u05D5\u05DD"
back
expect "Cafe\u0301 \U0001F35D \u05E9\u05DC\u05D5\u05DD"
)script"));
}

TEST(DishfoliosDriver, DeletingTheMiddleOfThreeCollections) {
    EXPECT_TRUE(runsThrough(R"script(tab Dishfolios
tap Add
type "Second"
back
tap Add
type "Third"
back
swipe-delete 0 1
expect-not "Second"
expect "Favorite Foods"
expect "Third"
tap Edit
expect "Done"
swipe-delete 0 1
expect-not "Third"
tap Done
expect "Edit"
)script"));
}

TEST(DishfoliosDriver, EmptyCollectionCannotBePickedForShuffling) {
    const auto run = runDriver(R"script(tab Dishfolios
tap Add
type "Desserts"
back
tab Week
tap Shuffle
expect "Shuffle from Dishfolio"
expect "Desserts (no recipes)"
expect "Favorite Foods"
row 0 1
)script");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("line 10: cell \"Desserts (no recipes)\" takes no touches"),
              std::string::npos)
        << run.err;
}

TEST(DishfoliosDriver, MealChosenFromACollectionStaysInThePlan) {
    EXPECT_TRUE(runsThrough(R"script(tab Week
expect "Lunch" in "Monday" / "Lunch"
tap "Add" in "Monday" / "Lunch"
expect "Choose Dishfolio"
row 0 0
expect "Favorite Foods"
expect "steak"
row 0 0
expect-not "Choose Dishfolio"
expect "Pepper steak" in "Monday" / "Lunch"
tab Dishfolios
tab Week
expect "Pepper steak" in "Monday" / "Lunch"
tap Edit
tap "Delete" in "Monday" / "Lunch"
tap Done
tab Dishfolios
tab Week
expect "Add" in "Monday" / "Lunch"
)script"));
}

// The criteria screen's Search bar button shares its label with the Search tab and the screen's
// title, so scripts tap it where it sits; this opens the results of all four recipes, in
// catalogue order: Scrambled eggs, Omelette, Hot Pocket, Pepper steak.
const std::string kShowAllRecipes = "tab Search\ntap \"Search\" in \"Navigation bar\"\n";

// Adds recipe ROW of the results to collection PICK through the recipe screen's picker.
std::string addRecipe(int row, int pick) {
    return kShowAllRecipes + "row 0 " + std::to_string(row) + "\ntap \"Add to Dishfolio\"\nrow 0 " +
           std::to_string(pick) + "\nalert OK\n";
}

TEST(DishfoliosDriver, EmptyCollectionCanBePickedOnceItHoldsARecipe) {
    EXPECT_TRUE(runsThrough("tab Dishfolios\ntap Add\ntype Desserts\nback\n" + kShowAllRecipes +
                            R"script(row 0 2
tap "Add to Dishfolio"
expect "Add Hot Pocket to Dishfolio"
row 0 1
expect "Added Hot Pocket to Desserts."
alert OK
tab Week
tap Shuffle
expect "Desserts"
expect-not "Desserts (no recipes)"
row 0 1
expect "Hot Pocket" in "Monday" / "Lunch"
expect "Hot Pocket" in "Sunday" / "Dinner"
)script"));
}

TEST(DishfoliosDriver, ShuffleFromTheThirdCollection) {
    EXPECT_TRUE(
        runsThrough("tab Dishfolios\ntap Add\ntype Second\nback\ntap Add\ntype Third\nback\n" +
                    addRecipe(1, 1) + addRecipe(2, 2) + R"script(tab Week
tap Shuffle
row 0 2
expect "Hot Pocket" in "Saturday" / "Breakfast"
expect "Hot Pocket" in "Saturday" / "Lunch"
expect "Hot Pocket" in "Saturday" / "Dinner"
expect "Omelette" in "Wednesday" / "Breakfast"
expect-not "Pepper steak" in "Saturday"
)script"));
}

TEST(DishfoliosDriver, ChosenMealIsKeptByAShuffleAndCanBeDeleted) {
    EXPECT_TRUE(runsThrough("tab Dishfolios\ntap Add\ntype Desserts\nback\n" + addRecipe(2, 1) +
                            R"script(tab Week
tap "Add" in "Monday" / "Lunch"
row 0 0
row 0 0
tap Shuffle
row 0 1
expect "Pepper steak" in "Monday" / "Lunch"
expect "Hot Pocket" in "Monday" / "Dinner"
tap Edit
tap "Delete" in "Monday" / "Lunch"
tap Done
tab Dishfolios
tab Week
expect "Add" in "Monday" / "Lunch"
)script"));
}

TEST(DishfoliosDriver, RecipeHeldTwiceShowsTwoRowsThatOpenIt) {
    EXPECT_TRUE(runsThrough(addRecipe(3, 0) + R"script(tab Dishfolios
row 0 0
row 0 1
expect "Pepper steak"
expect-not "Add to Dishfolio"
back
swipe-delete 0 0
row 0 0
expect "Pepper steak"
)script"));
}

TEST(DishfoliosDriver, MealChoiceListsEveryRowOfACollectionHeldTwice) {
    const auto run = runDriver(addRecipe(3, 0) + R"script(tab Week
tap "Add" in "Monday" / "Lunch"
row 0 0
row 0 1
expect "Pepper steak" in "Monday" / "Lunch"
tap "Add" in "Monday" / "Dinner"
row 0 0
row 0 2
)script");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("row 2 is out of range: section 0 has 2 rows"), std::string::npos)
        << run.err;
}

} // namespace
