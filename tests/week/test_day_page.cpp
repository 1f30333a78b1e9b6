#include "week/WeekScreenBuilder.h"

#include <gtest/gtest.h>

namespace {

class DayPageTest : public ::testing::Test {
  protected:
    DayPage day = makeDayPage();
    std::shared_ptr<Recipe> eggs = makeRecipe("Scrambled eggs");
    std::shared_ptr<Recipe> omelette = makeRecipe("Omelette");
    std::shared_ptr<Recipe> steak = makeRecipe("Pepper steak");

    void fillAndRefresh() {
        day.page->setBreakfast(eggs);
        day.page->setLunch(omelette);
        day.page->setDinner(steak);
        day.page->viewDidAppear(false);
    }
};

TEST_F(DayPageTest, RefreshTakesTilesByChildOrder) {
    day.page->setBreakfast(eggs);
    day.page->viewDidAppear(true);

    EXPECT_EQ(day.page->breakfastController(), day.breakfast);
    EXPECT_EQ(day.page->lunchController(), day.lunch) << "lunch is child 2";
    EXPECT_EQ(day.page->dinnerController(), day.dinner) << "dinner is child 1";
    EXPECT_EQ(day.breakfast->meal(), Meal::Breakfast);
    EXPECT_EQ(day.breakfast->recipe(), eggs);
    EXPECT_EQ(day.lunch->meal(), Meal::Lunch);
    EXPECT_EQ(day.lunch->recipe(), nullptr);
    EXPECT_EQ(day.lunch->label()->text(), "Lunch");
    EXPECT_EQ(day.dinner->meal(), Meal::Dinner);
    EXPECT_EQ(day.dinner->recipe(), nullptr);
}

TEST_F(DayPageTest, RefreshOverwritesWhatTilesHeld) {
    fillAndRefresh();
    day.lunch->setRecipe(eggs);
    day.lunch->setMeal(Meal::Breakfast);
    day.page->viewDidAppear(false);
    EXPECT_EQ(day.lunch->recipe(), omelette);
    EXPECT_EQ(day.lunch->meal(), Meal::Lunch);
    EXPECT_EQ(day.lunch->label()->text(), "Omelette");
}

// The callback reports the meal of the property that holds the tile, whatever the tile says.
TEST_F(DayPageTest, RemovalCallbackReportsTheMealOfEachTile) {
    fillAndRefresh();
    std::vector<Meal> removed;
    day.page->startEditing([&removed](Meal meal) { removed.push_back(meal); });

    struct Case {
        std::shared_ptr<MealViewController> tile;
        Meal expected;
    };
    for (const Case& c : {Case{day.breakfast, Meal::Breakfast}, Case{day.lunch, Meal::Lunch},
                          Case{day.dinner, Meal::Dinner}}) {
        SCOPED_TRACE(description(c.expected));
        c.tile->setMeal(Meal::Breakfast); // must not matter
        removed.clear();
        ASSERT_TRUE(c.tile->deleteMe());
        c.tile->deleteButtonPressed(nullptr);
        EXPECT_EQ(removed, std::vector<Meal>{c.expected});
    }
}

TEST_F(DayPageTest, EditModeReachesEveryFilledTile) {
    fillAndRefresh();
    day.page->startEditing([](Meal) {});
    for (const auto& tile : {day.breakfast, day.lunch, day.dinner}) {
        EXPECT_TRUE(tile->view()->layer().animationForKey("rotation"));
        EXPECT_FALSE(tile->deleteButton()->isHidden());
    }
    day.page->stopEditing();
    for (const auto& tile : {day.breakfast, day.lunch, day.dinner}) {
        EXPECT_FALSE(tile->view()->layer().hasAnimations());
        EXPECT_TRUE(tile->deleteButton()->isHidden());
    }
}

TEST_F(DayPageTest, EditingEmptyTilesLeavesThemStill) {
    day.page->viewDidAppear(false);
    day.page->startEditing([](Meal) {});
    for (const auto& tile : {day.breakfast, day.lunch, day.dinner}) {
        EXPECT_FALSE(tile->view()->layer().hasAnimations());
        EXPECT_TRUE(tile->deleteButton()->isHidden());
        EXPECT_FALSE(tile->deleteMe());
    }
}

TEST_F(DayPageTest, BeforeFirstRefreshEditModeDoesNothing) {
    day.breakfast->setRecipe(eggs);
    day.page->startEditing([](Meal) {});
    day.page->stopEditing();
    EXPECT_EQ(day.page->breakfastController(), nullptr);
    EXPECT_FALSE(day.breakfast->view()->layer().hasAnimations());
    EXPECT_FALSE(day.breakfast->deleteMe());
}

TEST_F(DayPageTest, MissingOrForeignChildrenAreSkipped) {
    auto page = std::make_shared<DayViewController>();
    auto breakfast = makeTile();
    page->addChildViewController(breakfast);
    page->addChildViewController(std::make_shared<UIViewController>());
    page->setBreakfast(eggs);
    page->setLunch(omelette);
    page->setDinner(steak);
    page->viewDidAppear(false);
    EXPECT_EQ(page->breakfastController(), breakfast);
    EXPECT_EQ(page->dinnerController(), nullptr);
    EXPECT_EQ(page->lunchController(), nullptr);
    EXPECT_EQ(page->tiles().size(), 1u);
    page->startEditing([](Meal) {});
    EXPECT_TRUE(breakfast->view()->layer().hasAnimations());
}

TEST_F(DayPageTest, ChoiceCallbackCarriesTheTilesMeal) {
    std::vector<std::pair<Meal, std::shared_ptr<Recipe>>> chosen;
    day.page->setChooseMeal([&chosen](Meal meal, const std::shared_ptr<Recipe>& recipe) {
        chosen.emplace_back(meal, recipe);
    });
    day.page->viewDidAppear(false);
    for (const auto& tile : {day.breakfast, day.lunch, day.dinner}) {
        ASSERT_TRUE(tile->chooseMeal());
        tile->chooseMeal()(steak);
    }
    const std::vector<std::pair<Meal, std::shared_ptr<Recipe>>> expected = {
        {Meal::Breakfast, steak}, {Meal::Lunch, steak}, {Meal::Dinner, steak}};
    EXPECT_EQ(chosen, expected);
}

} // namespace
