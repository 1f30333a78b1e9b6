#include "support/DriverRun.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

// The week tab driven as a person uses it, on the launch data.
namespace {

const std::array<std::string, 7> kDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};
const std::array<std::string, 3> kMeals = {"Breakfast", "Lunch", "Dinner"};
const std::array<std::string, 4> kRecipes = {"Scrambled eggs", "Omelette", "Hot Pocket",
                                             "Pepper steak"};

// Day and meal of a tile, to the recipe it shows; tiles not listed are empty.
using Week = std::map<std::pair<std::string, std::string>, std::string>;

const Week kLaunchWeek = {
    {{"Monday", "Breakfast"}, "Scrambled eggs"},   {{"Tuesday", "Breakfast"}, "Scrambled eggs"},
    {{"Wednesday", "Breakfast"}, "Omelette"},      {{"Wednesday", "Lunch"}, "Hot Pocket"},
    {{"Thursday", "Breakfast"}, "Scrambled eggs"}, {{"Friday", "Dinner"}, "Pepper steak"}};

Week filledWith(Week week, const std::string& recipe) {
    for (const auto& day : kDays) {
        for (const auto& meal : kMeals) {
            week.try_emplace({day, meal}, recipe);
        }
    }
    return week;
}

std::string scope(const std::string& day, const std::string& meal) {
    return " in \"" + day + "\" / \"" + meal + "\"\n";
}

// Script lines that fail unless every tile shows what the week says: a filled tile its
// recipe and no add button, an empty one the add button and no recipe.
std::string expectWeek(const Week& week) {
    std::string lines;
    for (const auto& day : kDays) {
        for (const auto& meal : kMeals) {
            const auto found = week.find({day, meal});
            if (found != week.end()) {
                lines += "expect \"" + found->second + "\"" + scope(day, meal);
                lines += "expect-not \"Add\"" + scope(day, meal);
            } else {
                lines += "expect \"Add\"" + scope(day, meal);
                for (const auto& recipe : kRecipes) {
                    lines += "expect-not \"" + recipe + "\"" + scope(day, meal);
                }
            }
        }
    }
    return lines;
}

const std::string kShuffleFromFavorites = "tap Shuffle\n"
                                          "expect \"Shuffle from Dishfolio\"\n"
                                          "row 0 0\n";

void expectRuns(const DriverRun& run, const std::string& out) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, out);
}

TEST(WeekDriver, FirstAppearanceShowsTheFivePlannedDays) {
    const auto run = runDriver("tab Week\n" + expectWeek(kLaunchWeek) + "expect-not Delete\n");
    expectRuns(run, "5\n");
}

TEST(WeekDriver, ShuffleFillsEveryEmptySlotAndKeepsAFullPlan) {
    const Week shuffled = filledWith(kLaunchWeek, "Pepper steak");
    const auto run = runDriver(kShuffleFromFavorites + expectWeek(shuffled) +
                               kShuffleFromFavorites + expectWeek(shuffled));
    expectRuns(run, "5\n7\n7\n");
}

TEST(WeekDriver, DeletedMealLeavesThePlanAndShuffleRefillsIt) {
    Week afterDelete = kLaunchWeek;
    afterDelete.erase({"Wednesday", "Lunch"});
    const auto run = runDriver("tap Edit\n"
                               "tap \"Delete\"" +
                               scope("Wednesday", "Lunch") +
                               // Away and back: the week is read from the plan again.
                               "tab Dishfolios\n"
                               "tab Week\n" +
                               expectWeek(afterDelete) + "tap Done\n" + kShuffleFromFavorites +
                               expectWeek(filledWith(afterDelete, "Pepper steak")));
    expectRuns(run, "5\n5\n7\n");
}

TEST(WeekDriver, ClearAllEmptiesTheWeekAndStaysInEditMode) {
    const auto run = runDriver("tap Edit\n"
                               "tap \"Clear All\"\n" +
                               expectWeek({}) +
                               "expect Done\n"
                               "expect \"Clear All\"\n"
                               "expect-not \"Shuffle from Dishfolio\"\n"
                               "print\n"
                               "tab Dishfolios\n"
                               "tab Week\n" +
                               expectWeek({}));
    expectRuns(run, "5\n0\n0\n");
    EXPECT_EQ(run.err.find("animating"), std::string::npos) << "emptied tiles stand still";
}

TEST(WeekDriver, EditModeJigglesFilledTilesAndComesBack) {
    const auto run =
        runDriver("tap Edit\n"
                  "expect Done\n"
                  "expect \"Clear All\"\n"
                  "expect Delete" +
                  scope("Friday", "Dinner") + "expect-not Delete" + scope("Friday", "Lunch") +
                  "print\n"
                  "tap Done\n"
                  "expect Edit\n"
                  "expect Shuffle\n"
                  "expect-not \"Clear All\"\n"
                  "expect-not Delete\n"
                  "print\n"
                  "tap Edit\n"
                  "expect \"Clear All\"\n"
                  "expect Delete" +
                  scope("Wednesday", "Lunch"));
    expectRuns(run, "5\n");
    const auto firstPrint = run.err.substr(0, run.err.find("navigation:", 1));
    EXPECT_NE(firstPrint.find("animating \"rotation\""), std::string::npos) << run.err;
    const auto secondPrint = run.err.substr(firstPrint.size());
    EXPECT_EQ(secondPrint.find("animating"), std::string::npos) << secondPrint;
    EXPECT_NE(secondPrint.find("right: \"Shuffle\""), std::string::npos) << secondPrint;
}

TEST(WeekDriver, MealChosenFromACollectionStaysInThePlan) {
    Week chosen = kLaunchWeek;
    chosen[{"Saturday", "Lunch"}] = "Pepper steak";
    const auto run = runDriver(
        "tap Add" + scope("Saturday", "Lunch") +
        "row 0 0\n" // Favorite Foods
        "row 0 0\n" // Pepper steak
        "expect Week\n" +
        expectWeek(chosen) + "tab Dishfolios\ntab Week\n" + expectWeek(chosen) +
        "tap Edit\n"
        "tap Delete" +
        scope("Saturday", "Lunch") + "tab Dishfolios\ntab Week\n" + expectWeek(kLaunchWeek));
    // An emptied day keeps its entry, so the count stays at six.
    expectRuns(run, "5\n6\n6\n6\n");
}

} // namespace
