#include "model/Day.h"
#include "model/DayEntry.h"
#include "model/Dishfolio.h"
#include "model/Meal.h"
#include "model/Recipe.h"
#include "model/WeekPlan.h"
#include "platform/text/CanonicalText.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

std::shared_ptr<Recipe> makeRecipe(std::string name) {
    return std::make_shared<Recipe>(std::move(name), std::vector<Ingredient>{}, std::nullopt, 10,
                                    "");
}

TEST(Day, RawValuesZeroToSixAreTheSevenDays) {
    std::set<Day> seen;
    for (std::int64_t raw = 0; raw <= 6; ++raw) {
        const auto day = dayFromRawValue(raw);
        ASSERT_TRUE(day.has_value()) << raw;
        EXPECT_EQ(rawValue(*day), raw);
        EXPECT_EQ(std::hash<Day>{}(*day), static_cast<std::size_t>(raw));
        EXPECT_EQ(allDays[static_cast<std::size_t>(raw)], *day);
        seen.insert(*day);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Day, OtherRawValuesGiveNoDay) {
    for (std::int64_t raw :
         {std::int64_t{7}, std::int64_t{-1}, std::int64_t{LLONG_MIN}, std::int64_t{LLONG_MAX}}) {
        EXPECT_FALSE(dayFromRawValue(raw).has_value()) << raw;
    }
}

TEST(Meal, DescriptionsAndHashes) {
    const std::tuple<Meal, std::string, std::size_t> cases[] = {
        {Meal::Breakfast, "Breakfast", 0},
        {Meal::Lunch, "Lunch", 1},
        {Meal::Dinner, "Dinner", 2},
    };
    for (const auto& [meal, text, hash] : cases) {
        EXPECT_EQ(description(meal), text);
        EXPECT_EQ(std::hash<Meal>{}(meal), hash);
    }
}

TEST(Recipe, StoresWhatItIsGivenUnchecked) {
    const Recipe empty("", {}, std::nullopt, -3, "");
    EXPECT_EQ(empty.name(), "");
    EXPECT_TRUE(empty.ingredients().empty());
    EXPECT_FALSE(empty.picture().has_value());
    EXPECT_EQ(empty.cookingTime(), -3);
    EXPECT_EQ(empty.ingredientSearchKeys().size(), 0u);

    const std::vector<Ingredient> ingredients = {{"Milk", "1/4 cup"}, {"Salt & pepper", ""}};
    const Recipe full("Scrambled eggs", ingredients, ImageData{0x89, 'P', 'N', 'G'}, 15,
                      "Fluffy and quick");
    EXPECT_EQ(full.name(), "Scrambled eggs");
    EXPECT_EQ(full.ingredients(), ingredients);
    EXPECT_EQ(full.picture(), (ImageData{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(full.cookingTime(), 15);
    EXPECT_EQ(full.about(), "Fluffy and quick");
}

TEST(Recipe, SearchKeysFollowEverySetter) {
    Recipe recipe("Omelette", {{"Eggs", "3"}}, std::nullopt, 10, "");
    EXPECT_EQ(recipe.nameSearchKey().decomposed(), "omelette");
    ASSERT_EQ(recipe.ingredientSearchKeys().size(), 1u);
    EXPECT_EQ(recipe.ingredientSearchKeys().decomposed(0), "eggs");

    recipe.setName("CR\xC3\x88ME BR\xC3\x9BL\xC3\x89"
                   "E");
    EXPECT_EQ(recipe.nameSearchKey().decomposed(),
              decomposedString("cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                               "e"));

    recipe.setIngredients({{"Cr\xC3\xA8me fra\xC3\xAE"
                            "che",
                            "1 cup"},
                           {"SUGAR", ""}});
    ASSERT_EQ(recipe.ingredientSearchKeys().size(), 2u);
    EXPECT_EQ(recipe.ingredientSearchKeys().decomposed(0),
              decomposedString("cr\xC3\xA8me fra\xC3\xAE"
                               "che"));
    EXPECT_EQ(recipe.ingredientSearchKeys().decomposed(1), "sugar");

    recipe.setIngredients({});
    EXPECT_EQ(recipe.ingredientSearchKeys().size(), 0u);
}

TEST(Dishfolio, AppendingTheSameRecipeTwiceKeepsBothReferences) {
    auto recipe = makeRecipe("Omelette");
    Dishfolio dishfolio("Favorite Foods");
    EXPECT_TRUE(dishfolio.recipes().empty());
    dishfolio.append(recipe);
    dishfolio.append(recipe);
    ASSERT_EQ(dishfolio.recipes().size(), 2u);
    EXPECT_EQ(dishfolio.recipes()[0], recipe);
    EXPECT_EQ(dishfolio.recipes()[1], recipe);
}

TEST(Dishfolio, ChangesThroughOneHolderShowThroughAnother) {
    auto mine = std::make_shared<Dishfolio>("Favorite Foods");
    const auto theirs = mine;
    mine->setName("Favorite Meals");
    mine->mutableRecipes().push_back(makeRecipe("Hot Pocket"));
    EXPECT_EQ(theirs->name(), "Favorite Meals");
    ASSERT_EQ(theirs->recipes().size(), 1u);
    EXPECT_EQ(theirs->recipes()[0]->name(), "Hot Pocket");
}

TEST(Dishfolio, RemoveAtKeepsOrderAndRefusesBadIndexes) {
    Dishfolio dishfolio("");
    const auto a = makeRecipe("a");
    const auto b = makeRecipe("b");
    const auto c = makeRecipe("c");
    dishfolio.setRecipes({a, b, c});
    for (long bad : {-1L, 3L, LONG_MAX}) {
        EXPECT_FALSE(dishfolio.removeAt(bad)) << bad;
    }
    EXPECT_EQ(dishfolio.recipes().size(), 3u);
    EXPECT_TRUE(dishfolio.removeAt(1));
    EXPECT_EQ(dishfolio.recipes(), (std::vector<std::shared_ptr<Recipe>>{a, c}));
}

TEST(WeekPlan, StartsEmptyAndIsChangedByDay) {
    WeekPlan plan;
    EXPECT_TRUE(plan.days().empty());

    const auto eggs = makeRecipe("Scrambled eggs");
    plan.setEntry(Day::Wednesday, {eggs, nullptr, nullptr});
    plan.setEntry(Day::Friday, {});
    EXPECT_EQ(plan.days().size(), 2u);
    EXPECT_EQ(plan.days().at(Day::Wednesday).breakfast, eggs);
    // A day present with all slots empty is still a key.
    EXPECT_EQ(plan.days().count(Day::Friday), 1u);

    plan.setEntry(Day::Wednesday, {nullptr, eggs, nullptr});
    EXPECT_EQ(plan.days().at(Day::Wednesday).breakfast, nullptr);
    EXPECT_EQ(plan.days().at(Day::Wednesday).lunch, eggs);

    plan.setDays({});
    EXPECT_TRUE(plan.days().empty());
}

TEST(DayEntry, SlotsByMeal) {
    const auto breakfast = makeRecipe("b");
    const auto lunch = makeRecipe("l");
    const auto dinner = makeRecipe("d");
    DayEntry entry;
    entry.setRecipe(Meal::Breakfast, breakfast);
    entry.setRecipe(Meal::Lunch, lunch);
    entry.setRecipe(Meal::Dinner, dinner);
    EXPECT_EQ(entry.breakfast, breakfast);
    EXPECT_EQ(entry.lunch, lunch);
    EXPECT_EQ(entry.dinner, dinner);
    EXPECT_EQ(entry.recipe(Meal::Breakfast), breakfast);
    EXPECT_EQ(entry.recipe(Meal::Lunch), lunch);
    EXPECT_EQ(entry.recipe(Meal::Dinner), dinner);
    entry.setRecipe(Meal::Lunch, nullptr);
    EXPECT_EQ(entry.lunch, nullptr);
    EXPECT_EQ(entry.dinner, dinner);
}

} // namespace
