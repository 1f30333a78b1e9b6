#include "dishfolios/ScreenFixture.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeViewController.h"
#include "search/SearchResultsViewController.h"

#include <functional>

namespace {

using Names = std::vector<std::string>;

class SearchResults : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        makeCatalogue();
    }

    void makeCatalogue() {
        allRecipes().clear();
        eggs_ = makeRecipe("Scrambled eggs",
                           {{"Milk", "1/4 cup"}, {"Salt & pepper", ""}, {"Butter", "2 tsp."}});
        eggs_->setCookingTime(30);
        omelette_ = makeRecipe("Omelette", {{"Eggs", "2"}, {"Milk", ""}});
        omelette_->setCookingTime(31);
        omelette_->setAbout("beaten eggs");
        steak_ = makeRecipe("Pepper steak", {{"Steak", "1"}});
        steak_->setCookingTime(5);
    }

    std::shared_ptr<SearchResultsViewController> showResults(SearchCriteria criteria = {}) {
        auto screen = std::make_shared<SearchResultsViewController>();
        screen->setKeywords(criteria.keywords);
        screen->setMaxCookingTime(criteria.maxCookingTime);
        screen->setIngredients(criteria.ingredients);
        registerRecipeRow(*screen->tableView());
        return show(screen);
    }

    // The names shown in the rows on screen, top to bottom.
    static Names shownNames(SearchResultsViewController& screen) {
        auto& table = *screen.tableView();
        table.reloadData();
        Names names;
        for (long r = 0; r < table.numberOfRowsInSection(0); ++r) {
            auto cell = visibleCell(table, r);
            names.push_back(cell ? labelText(*cell, RecipeRowTag::Name) : "<no row>");
        }
        return names;
    }

    static Names namesOf(const std::vector<std::shared_ptr<Recipe>>& recipes) {
        Names names;
        for (const auto& r : recipes) {
            names.push_back(r->name());
        }
        return names;
    }

    std::shared_ptr<Recipe> eggs_;
    std::shared_ptr<Recipe> omelette_;
    std::shared_ptr<Recipe> steak_;
};

TEST_F(SearchResults, StartsWithoutCriteria) {
    SearchResultsViewController screen;
    EXPECT_EQ(screen.keywords(), "");
    EXPECT_EQ(screen.maxCookingTime(), 0);
    EXPECT_TRUE(screen.ingredients().empty());
}

TEST_F(SearchResults, EachCriterionReachesTheMatchingRule) {
    const struct {
        SearchCriteria criteria;
        Names listed;
    } cases[] = {
        {{}, {"Scrambled eggs", "Omelette", "Pepper steak"}},
        {{"", 30, {}}, {"Scrambled eggs", "Pepper steak"}},
        {{"", -5, {}}, {"Scrambled eggs", "Omelette", "Pepper steak"}},
        {{"EGG", 0, {}}, {"Scrambled eggs"}},
        {{"eggs scrambled", 0, {}}, {}},
        {{"", 0, {"milk", "BUTTER"}}, {"Scrambled eggs"}},
        {{"", 0, {"egg"}}, {"Omelette"}},
        {{"", 0, {"milk", ""}}, {}},
        {{"e", 30, {"steak"}}, {"Pepper steak"}},
    };
    for (const auto& c : cases) {
        auto screen = showResults(c.criteria);
        EXPECT_EQ(namesOf(screen->results()), c.listed)
            << "keywords '" << c.criteria.keywords << "'";
        EXPECT_EQ(shownNames(*screen), c.listed) << "keywords '" << c.criteria.keywords << "'";
    }
}

TEST_F(SearchResults, ResultsFollowTheCatalogueAsItIsNow) {
    auto screen = showResults({"", 0, {"milk"}});
    ASSERT_EQ(shownNames(*screen), (Names{"Scrambled eggs", "Omelette"}));
    omelette_->setIngredients({{"Cream", ""}});
    auto soup = makeRecipe("Milk soup", {{"Milk", "1 l"}});
    EXPECT_EQ(namesOf(screen->results()), (Names{"Scrambled eggs", "Milk soup"}));
    allRecipes().clear();
    EXPECT_TRUE(screen->results().empty());
}

TEST_F(SearchResults, EveryChangeShowsAtTheNextRead) {
    const struct {
        const char* what;
        std::function<void(SearchResultsViewController&)> change;
        Names listed;
    } cases[] = {
        {"a recipe renamed into the result",
         [this](auto&) { omelette_->setName("Omelette with eggs"); },
         {"Scrambled eggs", "Omelette with eggs"}},
        {"a recipe renamed out of it", [this](auto&) { eggs_->setName("Scrambled tofu"); }, {}},
        {"an ingredient changed",
         [this](auto&) {
             eggs_->setIngredients({{"Butter", ""}});
         },
         {}},
        {"a cooking time changed", [this](auto&) { eggs_->setCookingTime(45); }, {}},
        {"a recipe added",
         [](auto&) {
             makeRecipe("Eggnog", {{"Milk", ""}});
         },
         {"Scrambled eggs", "Eggnog"}},
        {"a recipe removed", [](auto&) { allRecipes().erase(allRecipes().begin()); }, {}},
        {"the criteria changed",
         [](SearchResultsViewController& screen) { screen.setKeywords("OMEL"); },
         {"Omelette"}},
    };
    for (const auto& c : cases) {
        makeCatalogue();
        auto screen = showResults({"egg", 40, {"milk"}});
        auto& table = *screen->tableView();
        ASSERT_EQ(shownNames(*screen), (Names{"Scrambled eggs"})) << c.what;
        c.change(*screen);
        // Read straight from the data source, with no reload in between.
        EXPECT_EQ(namesOf(screen->results()), c.listed) << c.what;
        const long rows = screen->tableViewNumberOfRowsInSection(table, 0);
        ASSERT_EQ(rows, static_cast<long>(c.listed.size())) << c.what;
        for (long r = 0; r < rows; ++r) {
            auto cell = screen->tableViewCellForRowAtIndexPath(table, {0, r});
            EXPECT_EQ(labelText(*cell, RecipeRowTag::Name), c.listed[static_cast<std::size_t>(r)])
                << c.what;
        }
    }
}

TEST_F(SearchResults, ComingBackReloadsTheTable) {
    auto screen = showResults();
    visibleCell(*screen->tableView(), 0);
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
    nav_->pushViewControllerAnimated(std::make_shared<UIViewController>(), false);
    allRecipes().erase(allRecipes().begin());
    nav_->popViewControllerAnimated(false);
    auto& table = *screen->tableView();
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);
    EXPECT_EQ(labelText(*visibleCell(table, 0), RecipeRowTag::Name), "Omelette");
}

TEST_F(SearchResults, RowsAreRecipeRows) {
    auto screen = showResults({"scrambled", 0, {}});
    auto cell = visibleCell(*screen->tableView(), 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(*cell, RecipeRowTag::About), "About Scrambled eggs");
    EXPECT_EQ(labelText(*cell, RecipeRowTag::Ingredients), "milk, salt & pepper, butter");
}

TEST_F(SearchResults, TappingARowOpensThatRecipe) {
    auto screen = showResults();
    auto& table = *screen->tableView();
    table.userTappedCell(*visibleCell(table, 1));
    auto recipeScreen = std::make_shared<RecipeViewController>();
    UIStoryboardSegue segue("select result", screen, recipeScreen);
    screen->prepareForSegueSender(segue, nullptr);
    EXPECT_EQ(recipeScreen->recipe(), omelette_);
}

TEST_F(SearchResults, OtherSeguesHandNoRecipeOver) {
    auto screen = showResults();
    screen->tableViewDidSelectRowAtIndexPath(*screen->tableView(), {0, 0});
    for (const auto& identifier :
         std::vector<std::optional<std::string>>{std::nullopt, "Select result", "search"}) {
        auto recipeScreen = std::make_shared<RecipeViewController>();
        UIStoryboardSegue segue(identifier, screen, recipeScreen);
        screen->prepareForSegueSender(segue, nullptr);
        EXPECT_EQ(recipeScreen->recipe(), nullptr);
    }
}

TEST_F(SearchResults, RowsPastTheResultAreLeftAloneAndSelectNothing) {
    auto screen = showResults({"steak", 0, {}});
    auto& table = *screen->tableView();
    auto cell = screen->tableViewCellForRowAtIndexPath(table, {0, 5});
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(*cell, RecipeRowTag::Name), "");
    for (long row : {5L, -1L}) {
        screen->tableViewDidSelectRowAtIndexPath(table, {0, row});
    }
    auto recipeScreen = std::make_shared<RecipeViewController>();
    UIStoryboardSegue segue("select result", screen, recipeScreen);
    screen->prepareForSegueSender(segue, nullptr);
    EXPECT_EQ(recipeScreen->recipe(), nullptr);
}

} // namespace
