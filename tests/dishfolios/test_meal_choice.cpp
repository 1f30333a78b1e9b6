#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "dishfolios/ScreenFixture.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "week/MealViewController.h"

#include <optional>

namespace {

class MealChoice : public ScreenFixture {
  protected:
    std::shared_ptr<MealChoiceDishfolioViewController> showChoice(std::shared_ptr<Dishfolio> d) {
        choice_ = std::make_shared<MealChoiceDishfolioViewController>();
        choice_->setDishfolio(std::move(d));
        registerRecipeRow(*choice_->tableView());
        return show(choice_);
    }

    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        auto& table = *choice_->tableView();
        for (long row = 0; row < table.numberOfRowsInSection(0); ++row) {
            auto cell = visibleCell(table, row);
            names.push_back(cell ? labelText(*cell, RecipeRowTag::Name) : "<not on screen>");
        }
        return names;
    }

    // The unwind as the platform runs it after a tap on the row: the source prepares, then the
    // tile's unwind action runs.
    std::shared_ptr<MealViewController>
    prepareUnwind(std::optional<long> selectedRow,
                  std::optional<std::string> identifier = "unwind and add meal") {
        if (selectedRow) {
            choice_->tableView()->selectRowAtIndexPath(NSIndexPath{0, *selectedRow});
        }
        auto tile = std::make_shared<MealViewController>();
        tile->setChooseMeal([this](const std::shared_ptr<Recipe>& r) { planned_.push_back(r); });
        UIStoryboardSegue segue(std::move(identifier), choice_, tile);
        choice_->prepareForSegueSender(segue, nullptr);
        tile->segueUnwindToAddMeal(segue);
        return tile;
    }

    std::shared_ptr<MealChoiceDishfolioViewController> choice_;
    std::vector<std::shared_ptr<Recipe>> planned_;
};

TEST_F(MealChoice, TitlesAreTheCollectionsName) {
    for (const char* name : {"Favorite Foods", ""}) {
        showChoice(addDishfolio(name));
        EXPECT_EQ(choice_->title(), name);
        EXPECT_EQ(choice_->navigationItem()->title(), name);
    }
}

TEST_F(MealChoice, RowsAreTheRecipesInOrderAndTheTappedOneGoesToTheTileAndThePlan) {
    auto a = makeRecipe("A");
    auto b = makeRecipe("B");
    showChoice(addDishfolio("Mine", {a, b, makeRecipe("C")}));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"A", "B", "C"}));

    auto tile = prepareUnwind(1);
    EXPECT_EQ(tile->recipe(), b);
    EXPECT_EQ(planned_, (std::vector{b}));
}

TEST_F(MealChoice, ARecipeHeldTwiceGivesTwoRowsThatHandOverTheSameRecipe) {
    auto soup = makeRecipe("Soup");
    showChoice(addDishfolio("Twice", {soup, soup}));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Soup", "Soup"}));
    EXPECT_EQ(prepareUnwind(0)->recipe(), soup);
    EXPECT_EQ(prepareUnwind(1)->recipe(), soup);
}

TEST_F(MealChoice, EmptyCollectionShowsNoRows) {
    showChoice(addDishfolio("Empty"));
    EXPECT_EQ(choice_->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(MealChoice, OtherSeguesOrAMissingSelectionHandOverNothing) {
    auto dishfolio = addDishfolio("Mine", {makeRecipe("A"), makeRecipe("B")});
    showChoice(dishfolio);
    EXPECT_EQ(prepareUnwind(std::nullopt)->recipe(), nullptr);
    for (const auto& identifier :
         std::vector<std::optional<std::string>>{std::nullopt, "unwind", "select dishfolio"}) {
        EXPECT_EQ(prepareUnwind(1, identifier)->recipe(), nullptr) << identifier.value_or("<none>");
    }
    choice_->tableView()->selectRowAtIndexPath(NSIndexPath{0, 1});
    dishfolio->setRecipes({dishfolio->recipes()[0]});
    EXPECT_EQ(prepareUnwind(std::nullopt)->recipe(), nullptr) << "the selected row is gone";
    EXPECT_TRUE(planned_.empty());
}

TEST_F(MealChoice, WithoutCollectionTheTableIsEmptyAndTheTitleStays) {
    showChoice(nullptr);
    EXPECT_EQ(choice_->title(), std::nullopt);
    EXPECT_EQ(choice_->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(prepareUnwind(std::nullopt)->recipe(), nullptr);
}

} // namespace
