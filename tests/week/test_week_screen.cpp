#include "dishfolios/ShuffleDishfolioViewController.h"
#include "model/Stores.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "ui/IconPresets.h"
#include "week/WeekScreenBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using Slots = std::array<std::shared_ptr<Recipe>, 3>;

Slots slotsOf(const WeekPlan& plan, Day day) {
    const auto found = plan.days().find(day);
    if (found == plan.days().end()) {
        return {};
    }
    return {found->second.breakfast, found->second.lunch, found->second.dinner};
}

// The week screen on its own plan; the stores get back what they held.
class WeekScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPlans_.swap(allWeekPlans());
        plan->setEntry(Day::Monday, {eggs, nullptr, nullptr});
        plan->setEntry(Day::Wednesday, {omelette, hotPocket, nullptr});
        plan->setEntry(Day::Friday, {nullptr, nullptr, steak});
        allWeekPlans() = {std::make_shared<WeekPlan>(), plan};
    }
    void TearDown() override { savedPlans_.swap(allWeekPlans()); }

    std::string refresh() {
        ::testing::internal::CaptureStdout();
        week.screen->viewDidAppear(false);
        return ::testing::internal::GetCapturedStdout();
    }
    void enterEditMode() {
        week.edit->setTitle("Edit");
        week.screen->editMeals(week.edit);
    }
    std::string tapShuffle(bool* performed) {
        ::testing::internal::CaptureStdout();
        *performed =
            week.screen->shouldPerformSegueWithIdentifierSender("shuffle", week.screen->shuffle());
        return ::testing::internal::GetCapturedStdout();
    }
    const std::shared_ptr<MealViewController>& tile(Day day, Meal meal) {
        const auto& page = week.days[static_cast<std::size_t>(rawValue(day))];
        return meal == Meal::Breakfast ? page.breakfast
               : meal == Meal::Lunch   ? page.lunch
                                       : page.dinner;
    }

    std::shared_ptr<Recipe> eggs = makeRecipe("Scrambled eggs");
    std::shared_ptr<Recipe> omelette = makeRecipe("Omelette");
    std::shared_ptr<Recipe> hotPocket = makeRecipe("Hot Pocket");
    std::shared_ptr<Recipe> steak = makeRecipe("Pepper steak");
    std::shared_ptr<WeekPlan> plan = std::make_shared<WeekPlan>();
    WeekScreen week = makeWeekScreen();

  private:
    std::vector<std::shared_ptr<WeekPlan>> savedPlans_;
};

TEST_F(WeekScreenTest, RefreshShowsTheLastPlanAndPrintsItsDayCount) {
    EXPECT_EQ(refresh(), "3\n");
    EXPECT_EQ(week.screen->plan(), plan);
    EXPECT_EQ(week.days[2].page->breakfast(), omelette);
    EXPECT_EQ(week.days[2].page->lunch(), hotPocket);
    EXPECT_EQ(tile(Day::Wednesday, Meal::Lunch)->label()->text(), "Hot Pocket");
    EXPECT_EQ(tile(Day::Friday, Meal::Dinner)->recipe(), steak);
    EXPECT_EQ(tile(Day::Sunday, Meal::Dinner)->recipe(), nullptr);
    EXPECT_EQ(tile(Day::Sunday, Meal::Dinner)->label()->text(), "Dinner");
}

TEST_F(WeekScreenTest, RefreshWithoutPlansUsesAFreshEmptyOne) {
    allWeekPlans().clear();
    EXPECT_EQ(refresh(), "0\n");
    ASSERT_NE(week.screen->plan(), nullptr);
    EXPECT_TRUE(allWeekPlans().empty()) << "the fresh plan is not stored";
    const auto first = week.screen->plan();
    refresh();
    EXPECT_NE(week.screen->plan(), first);
}

TEST_F(WeekScreenTest, RefreshShufflesFromTheSelectedCollectionOnce) {
    auto favorites = std::make_shared<Dishfolio>("Favorite Foods");
    favorites->append(steak);
    week.screen->setSelectedDishfolio(favorites);
    EXPECT_EQ(refresh(), "7\n");
    EXPECT_EQ(week.screen->selectedDishfolio(), nullptr);
    EXPECT_EQ(week.screen->plan(), plan) << "changed in place";
    EXPECT_EQ(slotsOf(*plan, Day::Wednesday), (Slots{omelette, hotPocket, steak}));
    EXPECT_EQ(slotsOf(*plan, Day::Sunday), (Slots{steak, steak, steak}));
    EXPECT_EQ(tile(Day::Sunday, Meal::Lunch)->label()->text(), "Pepper steak");
}

// Every empty slot takes one draw, in day order and breakfast, lunch, dinner; planned meals
// never do.
TEST(ShufflePlan, DrawsOnlyForEmptySlots) {
    const auto a = makeRecipe("A");
    const auto b = makeRecipe("B");
    const auto mine = makeRecipe("Mine");
    struct Case {
        const char* name;
        std::map<Day, Slots> before;
        int expectedDraws;
    };
    const Case cases[] = {
        {"empty plan", {}, 21},
        {"one meal", {{Day::Tuesday, {nullptr, mine, nullptr}}}, 20},
        {"day entry without meals", {{Day::Monday, {}}}, 21},
        {"launch-like plan",
         {{Day::Monday, {mine, nullptr, nullptr}},
          {Day::Wednesday, {mine, mine, nullptr}},
          {Day::Friday, {nullptr, nullptr, mine}}},
         17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plan = std::make_shared<WeekPlan>();
        for (const auto& [day, slots] : c.before) {
            plan->setEntry(day, {slots[0], slots[1], slots[2]});
        }
        Dishfolio from("From");
        from.append(a);
        from.append(b);
        int draws = 0;
        const auto result =
            WeekViewController::shufflePlan(plan, from, [&draws](std::uint32_t bound) {
                EXPECT_EQ(bound, 2u);
                return static_cast<std::uint32_t>(draws++ % 2);
            });
        EXPECT_EQ(result, plan);
        EXPECT_EQ(draws, c.expectedDraws);
        EXPECT_EQ(plan->days().size(), 7u);
        int next = 0;
        for (Day day : allDays) {
            const auto it = c.before.find(day);
            const Slots before = it != c.before.end() ? it->second : Slots{};
            const Slots after = slotsOf(*plan, day);
            for (std::size_t slot = 0; slot < 3; ++slot) {
                if (before[slot]) {
                    EXPECT_EQ(after[slot], before[slot]);
                } else {
                    EXPECT_EQ(after[slot], next++ % 2 == 0 ? a : b);
                }
            }
        }
    }
}

TEST(ShufflePlan, FullPlanStaysTheSame) {
    const auto mine = makeRecipe("Mine");
    auto plan = std::make_shared<WeekPlan>();
    for (Day day : allDays) {
        plan->setEntry(day, {mine, mine, mine});
    }
    Dishfolio from("From");
    from.append(makeRecipe("Other"));
    const auto result = WeekViewController::shufflePlan(plan, from);
    for (Day day : allDays) {
        EXPECT_EQ(slotsOf(*result, day), (Slots{mine, mine, mine}));
    }
}

TEST(ShufflePlan, CollectionWithoutRecipesLeavesThePlan) {
    const auto mine = makeRecipe("Mine");
    auto plan = std::make_shared<WeekPlan>();
    plan->setEntry(Day::Thursday, {mine, nullptr, nullptr});
    const auto result = WeekViewController::shufflePlan(plan, Dishfolio("Empty"));
    EXPECT_EQ(result, plan);
    EXPECT_EQ(plan->days().size(), 1u);
    EXPECT_EQ(slotsOf(*plan, Day::Thursday), (Slots{mine, nullptr, nullptr}));
}

TEST(ShufflePlan, RealDrawsStayInTheCollection) {
    Dishfolio from("From");
    for (const char* name : {"A", "B", "C"}) {
        from.append(makeRecipe(name));
    }
    const auto plan = WeekViewController::shufflePlan(std::make_shared<WeekPlan>(), from);
    for (Day day : allDays) {
        for (const auto& recipe : slotsOf(*plan, day)) {
            EXPECT_NE(std::find(from.recipes().begin(), from.recipes().end(), recipe),
                      from.recipes().end());
        }
    }
}

TEST_F(WeekScreenTest, EditModeSwitchesBothButtons) {
    const auto icon = week.screen->shuffle()->image();
    const auto random = barButtonIconPreset().image(FontAwesome::Random);
    ASSERT_NE(icon, nullptr) << "the shuffle icon is set when the view loads";
    ASSERT_NE(random, nullptr);
    EXPECT_TRUE(*icon->cgImage() == *random->cgImage());
    refresh();
    enterEditMode();
    EXPECT_EQ(week.edit->title(), "Done");
    EXPECT_EQ(week.screen->shuffle()->title(), "Clear All");
    EXPECT_EQ(week.screen->shuffle()->image(), nullptr);
    EXPECT_TRUE(tile(Day::Wednesday, Meal::Lunch)->view()->layer().animationForKey("rotation"));
    EXPECT_TRUE(tile(Day::Monday, Meal::Lunch)->deleteButton()->isHidden()) << "empty tile";

    week.screen->editMeals(week.edit);
    EXPECT_EQ(week.edit->title(), "Edit");
    EXPECT_EQ(week.screen->shuffle()->title(), "");
    ASSERT_NE(week.screen->shuffle()->image(), nullptr);
    EXPECT_TRUE(*week.screen->shuffle()->image()->cgImage() == *random->cgImage());
    EXPECT_FALSE(tile(Day::Wednesday, Meal::Lunch)->view()->layer().hasAnimations());
}

TEST_F(WeekScreenTest, AnyTitleButEditLeavesEditMode) {
    refresh();
    const std::optional<std::string> titles[] = {std::nullopt, "Done", "edit", "Edit ", ""};
    for (const auto& title : titles) {
        SCOPED_TRACE(title.value_or("(absent)"));
        enterEditMode();
        week.edit->setTitle(title);
        week.screen->editMeals(week.edit);
        EXPECT_EQ(week.edit->title(), "Edit");
        EXPECT_EQ(week.screen->shuffle()->title(), "");
        EXPECT_TRUE(tile(Day::Wednesday, Meal::Breakfast)->deleteButton()->isHidden());
    }
    week.screen->editMeals(nullptr); // no sender at all: still leaves edit mode
    EXPECT_EQ(week.screen->shuffle()->title(), "");
}

TEST_F(WeekScreenTest, DeletingATileRemovesThatMealOfThatDay) {
    refresh();
    enterEditMode();
    tile(Day::Wednesday, Meal::Lunch)->deleteButtonPressed(nullptr);
    EXPECT_EQ(slotsOf(*plan, Day::Wednesday), (Slots{omelette, nullptr, nullptr}));
    EXPECT_EQ(week.days[2].page->lunch(), hotPocket) << "the page keeps its copy until a refresh";
    EXPECT_EQ(tile(Day::Wednesday, Meal::Lunch)->label()->text(), "Lunch");

    tile(Day::Friday, Meal::Dinner)->deleteButtonPressed(nullptr);
    EXPECT_EQ(slotsOf(*plan, Day::Friday), (Slots{}));
    EXPECT_EQ(plan->days().size(), 3u) << "an emptied day keeps its entry";
}

TEST_F(WeekScreenTest, RemoveMealTouchesOneSlot) {
    refresh();
    const std::pair<Meal, Slots> cases[] = {{Meal::Breakfast, {nullptr, omelette, steak}},
                                            {Meal::Lunch, {eggs, nullptr, steak}},
                                            {Meal::Dinner, {eggs, omelette, nullptr}}};
    for (const auto& [meal, expected] : cases) {
        SCOPED_TRACE(description(meal));
        plan->setEntry(Day::Saturday, {eggs, omelette, steak});
        week.screen->removeMeal(meal, rawValue(Day::Saturday));
        EXPECT_EQ(slotsOf(*plan, Day::Saturday), expected);
    }
    week.screen->removeMeal(Meal::Lunch, rawValue(Day::Sunday));
    week.screen->removeMeal(Meal::Lunch, 7);
    week.screen->removeMeal(Meal::Lunch, -1);
    EXPECT_EQ(plan->days().count(Day::Sunday), 0u) << "a day without entry stays without";
}

TEST_F(WeekScreenTest, CallbacksOutliveTheScreenHarmlessly) {
    refresh();
    enterEditMode();
    const auto lunch = tile(Day::Wednesday, Meal::Lunch);
    week.screen.reset();
    week.days = {};
    lunch->deleteButtonPressed(nullptr);
    EXPECT_EQ(slotsOf(*plan, Day::Wednesday), (Slots{omelette, hotPocket, nullptr}));
}

TEST_F(WeekScreenTest, ClearAllEmptiesEveryTileAndStaysInEditMode) {
    refresh();
    enterEditMode();
    bool performed = true;
    EXPECT_EQ(tapShuffle(&performed), "0\n");
    EXPECT_FALSE(performed) << "the picker does not open";
    EXPECT_TRUE(plan->days().empty());
    EXPECT_EQ(week.edit->title(), "Done");
    EXPECT_EQ(week.screen->shuffle()->title(), "Clear All");
    for (const auto& day : week.days) {
        for (const auto& t : {day.breakfast, day.lunch, day.dinner}) {
            EXPECT_EQ(t->recipe(), nullptr);
            EXPECT_FALSE(t->view()->layer().hasAnimations());
            EXPECT_TRUE(t->deleteButton()->isHidden());
            EXPECT_FALSE(t->addRecipe()->isHidden());
        }
    }
    EXPECT_EQ(refresh(), "0\n");
}

TEST_F(WeekScreenTest, OnlyTheShuffleSegueIsEverHeldBack) {
    refresh();
    enterEditMode();
    EXPECT_TRUE(week.screen->shouldPerformSegueWithIdentifierSender(std::nullopt, nullptr));
    EXPECT_TRUE(week.screen->shouldPerformSegueWithIdentifierSender("Shuffle", nullptr));
    EXPECT_EQ(plan->days().size(), 3u);
    week.screen->editMeals(week.edit);
    bool performed = false;
    EXPECT_EQ(tapShuffle(&performed), "");
    EXPECT_TRUE(performed);
    EXPECT_EQ(plan->days().size(), 3u);
}

TEST_F(WeekScreenTest, ShuffleSegueTitlesThePicker) {
    struct Case {
        std::optional<std::string> identifier;
        std::string expectedTitle;
    };
    const Case cases[] = {{"shuffle", "Shuffle from Dishfolio"},
                          {"unwind", "Untouched"},
                          {std::nullopt, "Untouched"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier.value_or("(absent)"));
        auto picker = std::make_shared<ShuffleDishfolioViewController>();
        picker->setDisplayTitle("Untouched");
        UIStoryboardSegue segue(c.identifier, week.screen, picker);
        week.screen->prepareForSegueSender(segue, nullptr);
        EXPECT_EQ(picker->displayTitle(), c.expectedTitle);
    }
    UIStoryboardSegue elsewhere("shuffle", week.screen, std::make_shared<UIViewController>());
    week.screen->prepareForSegueSender(elsewhere, nullptr); // another destination: no crash
}

TEST_F(WeekScreenTest, LayoutPutsTheContentBelowTheTopGuide) {
    week.screen->tableView()->setContentInset({5, 6, 7, 8});
    week.screen->setTopLayoutLength(64);
    week.screen->viewDidLayoutSubviews();
    EXPECT_EQ(week.screen->tableView()->contentInset(), (UIEdgeInsets{64, 6, 7, 8}));
}

TEST_F(WeekScreenTest, ChosenMealIsWrittenIntoThePlan) {
    refresh();
    const auto sundayLunch = tile(Day::Sunday, Meal::Lunch);
    sundayLunch->setRecipe(omelette);
    UIStoryboardSegue segue("unwind and add meal", nullptr, sundayLunch);
    sundayLunch->segueUnwindToAddMeal(segue);
    EXPECT_EQ(slotsOf(*plan, Day::Sunday), (Slots{nullptr, omelette, nullptr}));

    const auto mondayDinner = tile(Day::Monday, Meal::Dinner);
    mondayDinner->setRecipe(steak);
    mondayDinner->segueUnwindToAddMeal(segue);
    EXPECT_EQ(slotsOf(*plan, Day::Monday), (Slots{eggs, nullptr, steak}));

    EXPECT_EQ(refresh(), "4\n");
    EXPECT_EQ(sundayLunch->label()->text(), "Omelette");
}

TEST_F(WeekScreenTest, FewerChildrenThanDaysAreSkipped) {
    auto screen = std::make_shared<WeekViewController>();
    const auto monday = makeDayPage();
    screen->addChildViewController(monday.page);
    screen->addChildViewController(std::make_shared<UIViewController>());
    ::testing::internal::CaptureStdout();
    screen->viewDidAppear(false);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "3\n");
    EXPECT_EQ(monday.breakfast->recipe(), eggs);
    auto edit = std::make_shared<UIBarButtonItem>("Edit");
    screen->editMeals(edit);
    EXPECT_EQ(edit->title(), "Done");
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(screen->shouldPerformSegueWithIdentifierSender("shuffle", nullptr))
        << "without a shuffle button there is no Clear All";
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

} // namespace
