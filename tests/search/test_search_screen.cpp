#include "SearchScreenFixture.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "search/SearchResultsViewController.h"

namespace {

using Names = std::vector<std::string>;
using searchrows::tap;

class SearchScreen : public SearchScreenFixture {
  protected:
    // Prepares a segue with the identifier to a fresh results screen, as the platform does.
    std::shared_ptr<SearchResultsViewController>
    prepare(std::optional<std::string> identifier = "search") {
        auto results = std::make_shared<SearchResultsViewController>();
        results->setKeywords("untouched");
        results->setMaxCookingTime(-1);
        results->setIngredients({"untouched"});
        UIStoryboardSegue segue(std::move(identifier), screen_, results);
        screen_->prepareForSegueSender(segue, nullptr);
        return results;
    }

    void moveSlider(float value) {
        auto cooking = row<CookingTimeViewCell>(0, 0);
        ASSERT_TRUE(cooking);
        cooking->slider()->setValue(value);
        cooking->slider()->sendActionsForControlEvents(UIControlEventValueChanged);
    }
};

TEST_F(SearchScreen, AFreshScreenShowsTheTwoSectionsWithTheirRows) {
    ASSERT_EQ(table().numberOfSections(), 2);
    EXPECT_EQ(table().headerTitle(0), "Filters");
    EXPECT_EQ(table().headerTitle(1), "With Ingredients");
    EXPECT_EQ(table().numberOfRowsInSection(0), 1);
    EXPECT_EQ(table().numberOfRowsInSection(1), 1);
    EXPECT_TRUE(row<CookingTimeViewCell>(0, 0));
    EXPECT_TRUE(row<AddIngredientCell>(1, 0));
    EXPECT_EQ(screen_->cookingTimeCell(), row<CookingTimeViewCell>(0, 0));
}

TEST_F(SearchScreen, AFreshScreenHandsOverThirtyNoIngredientsAndNoKeywords) {
    auto results = prepare();
    EXPECT_EQ(results->maxCookingTime(), 30);
    EXPECT_TRUE(results->ingredients().empty());
    EXPECT_EQ(results->keywords(), "");
}

TEST(SearchScreenBeforeItsTable, HandsOverWhatAFreshCookingTimeRowWouldReport) {
    auto screen = std::make_shared<SearchViewController>();
    auto results = std::make_shared<SearchResultsViewController>();
    UIStoryboardSegue segue("search", screen, results);
    screen->prepareForSegueSender(segue, nullptr);
    EXPECT_EQ(results->maxCookingTime(), CookingTimeViewCell::kInitialMaxCookingTime);
    EXPECT_EQ(results->keywords(), "");
}

TEST_F(SearchScreen, AddedIngredientsListAboveTheAddRowInOrderOfEntry) {
    addIngredient("egg");
    addIngredient("egg");
    addIngredient("");
    addIngredient("Olive oil ");
    EXPECT_EQ(screen_->ingredients(), (Names{"egg", "egg", "", "Olive oil "}));
    EXPECT_EQ(ingredientRowTexts(), (Names{"egg", "egg", "", "Olive oil "}));
    EXPECT_TRUE(addRow());
    EXPECT_EQ(prepare()->ingredients(), (Names{"egg", "egg", "", "Olive oil "}));
}

TEST_F(SearchScreen, DeletingTheMiddleRowKeepsTheOthersInOrder) {
    for (const auto& name : {"flour", "milk", "salt"}) {
        addIngredient(name);
    }
    tap(*row<IngredientCell>(1, 1)->deleteIngredientButton());
    EXPECT_EQ(screen_->ingredients(), (Names{"flour", "salt"}));
    EXPECT_EQ(ingredientRowTexts(), (Names{"flour", "salt"}));
    // The rows were configured again: the row now at index 1 deletes "salt".
    tap(*row<IngredientCell>(1, 1)->deleteIngredientButton());
    EXPECT_EQ(screen_->ingredients(), (Names{"flour"}));
}

TEST_F(SearchScreen, ADeleteForAnIndexNoLongerInTheListChangesNothing) {
    for (const auto& name : {"flour", "milk", "salt"}) {
        addIngredient(name);
    }
    const auto staleDelete = row<IngredientCell>(1, 2)->deleteIngredient();
    tap(*row<IngredientCell>(1, 2)->deleteIngredientButton());
    tap(*row<IngredientCell>(1, 1)->deleteIngredientButton());
    ASSERT_EQ(screen_->ingredients(), (Names{"flour"}));
    staleDelete();
    EXPECT_EQ(screen_->ingredients(), (Names{"flour"}));
}

TEST_F(SearchScreen, CallbacksDoNotKeepTheScreenAlive) {
    addIngredient("egg");
    auto ingredient = row<IngredientCell>(1, 0);
    auto add = addRow();
    std::weak_ptr<SearchViewController> watched = screen_;
    UIApplication::sharedApplication()->resetForTesting();
    window_.reset();
    screen_.reset();
    ASSERT_TRUE(watched.expired());
    // The rows outlive their screen; their callbacks then do nothing.
    ingredient->deleteIngredient()();
    add->addIngredient()("salt");
}

TEST_F(SearchScreen, TheCookingTimeRowKeepsItsValueWhenConfiguredAgain) {
    moveSlider(45);
    addIngredient("egg"); // reloads and configures every row again
    EXPECT_EQ(row<CookingTimeViewCell>(0, 0)->maxCookingTime(), 45);
    EXPECT_EQ(prepare()->maxCookingTime(), 45);
}

TEST_F(SearchScreen, TheSliderAtItsMaximumHandsOverNoLimit) {
    moveSlider(120);
    EXPECT_EQ(prepare()->maxCookingTime(), 0);
}

TEST_F(SearchScreen, KeywordsAreHandedOverAsTheWholeText) {
    screen_->searchBar()->setText("Chicken Soup ");
    EXPECT_EQ(prepare()->keywords(), "Chicken Soup ");
}

TEST_F(SearchScreen, HandedOverValuesAreCopies) {
    addIngredient("flour");
    screen_->searchBar()->setText("pie");
    auto results = prepare();
    addIngredient("sugar");
    screen_->searchBar()->setText("cake");
    moveSlider(60);
    EXPECT_EQ(results->ingredients(), (Names{"flour"}));
    EXPECT_EQ(results->keywords(), "pie");
    EXPECT_EQ(results->maxCookingTime(), 30);
}

TEST_F(SearchScreen, OtherSeguesHandNothingOver) {
    screen_->searchBar()->setText("pie");
    for (const auto& identifier : std::vector<std::optional<std::string>>{
             std::nullopt, "Search", "search ", "select result"}) {
        auto results = prepare(identifier);
        EXPECT_EQ(results->keywords(), "untouched");
        EXPECT_EQ(results->maxCookingTime(), -1);
        EXPECT_EQ(results->ingredients(), (Names{"untouched"}));
    }
}

TEST_F(SearchScreen, TappingARowOnlyReportsItsIndexWithinTheSection) {
    addIngredient("flour");
    addIngredient("milk");
    const struct {
        long section;
        long row;
        const char* line;
    } taps[] = {{1, 1, "You selected cell #1!\n"},
                {0, 0, "You selected cell #0!\n"},
                {1, 2, "You selected cell #2!\n"}};
    for (const auto& t : taps) {
        testing::internal::CaptureStdout();
        table().userTappedCell(*row<UITableViewCell>(t.section, t.row));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), t.line);
    }
    EXPECT_EQ(screen_->ingredients(), (Names{"flour", "milk"}));
    EXPECT_EQ(screen_->navigationController()->viewControllers().size(), 1u);
}

TEST_F(SearchScreen, LoadingSetsDoneAsTheSearchKeyAndKeepsContentFromUnderTheBars) {
    EXPECT_EQ(screen_->searchBar()->textField()->returnKeyType(), UIReturnKeyType::Done);
    EXPECT_EQ(screen_->edgesForExtendedLayout(), UIRectEdgeNone);
}

TEST_F(SearchScreen, CancelShowsOnlyWhileTheBarIsEdited) {
    auto& bar = *screen_->searchBar();
    EXPECT_FALSE(bar.showsCancelButton());
    ASSERT_TRUE(bar.becomeFirstResponder());
    EXPECT_TRUE(bar.showsCancelButton());
    ASSERT_TRUE(bar.resignFirstResponder());
    EXPECT_FALSE(bar.showsCancelButton());
}

TEST_F(SearchScreen, CancelAndTheSearchKeyOnlyDismissTheKeyboard) {
    auto& bar = *screen_->searchBar();
    auto& app = *UIApplication::sharedApplication();
    const std::function<void()> dismissals[] = {
        [&] { tap(*bar.cancelButton()); },
        [&] { app.pressReturn(); },
    };
    for (const auto& dismiss : dismissals) {
        bar.setText("");
        ASSERT_TRUE(bar.becomeFirstResponder());
        ASSERT_TRUE(app.typeText("Soup"));
        dismiss();
        EXPECT_FALSE(bar.textField()->isFirstResponder());
        EXPECT_FALSE(bar.showsCancelButton());
        EXPECT_EQ(bar.text(), "Soup");
        EXPECT_EQ(screen_->navigationController()->viewControllers().size(), 1u);
    }
}

} // namespace
