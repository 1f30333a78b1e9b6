/*
 * Checks the screens that pick a dishfolio from the global list, either to add a recipe to it or
 * to hand it on to the week or meal choice screen. A test fills the list, shows a picker, selects
 * a row and prepares a segue, then reads the outcome from the destination or from the dishfolio.
 * The selected row is an index into the list when the segue is prepared, so it has to be set
 * before that and still lie within the list. Picker, identifier and kind of destination decide
 * together what happens, and a mismatch changes nothing.
 */
#include "dishfolios/AddMealFromDishfolioViewController.h"
#include "dishfolios/ChooseDishfolioViewController.h"
#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "dishfolios/ScreenFixture.h"
#include "dishfolios/ShuffleDishfolioViewController.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeViewController.h"
#include "week/WeekViewController.h"

#include <functional>

namespace {

// No picker is stored here: the helpers take it as an argument through the common base class, so
// one test can work with several kinds at once.
class DishfolioPickers : public ScreenFixture {
  protected:
    template <class Picker> std::shared_ptr<Picker> showPicker() {
        auto picker = std::make_shared<Picker>();
        registerTextRow(*picker->tableView());
        return show(picker);
    }

    static void select(DishfolioPickerViewController& picker, long row) {
        picker.tableView()->selectRowAtIndexPath(NSIndexPath{0, row});
    }

    static std::string rowText(DishfolioPickerViewController& picker, long row) {
        auto cell = visibleCell(*picker.tableView(), row);
        return cell ? cell->textLabel()->text().value_or("") : "<not on screen>";
    }

    static void prepare(DishfolioPickerViewController& picker, const char* identifier,
                        const std::shared_ptr<UIViewController>& destination) {
        UIStoryboardSegue segue(identifier, picker.sharedAs<UIViewController>(), destination);
        picker.prepareForSegueSender(segue, nullptr);
    }

    // The recipe may be null, which gives a screen that has nothing to add.
    static std::shared_ptr<RecipeViewController> recipeScreenFor(std::shared_ptr<Recipe> recipe) {
        auto screen = std::make_shared<RecipeViewController>();
        screen->setRecipe(std::move(recipe));
        return screen;
    }

    // get_if gives null unless the status holds Added, so a null result means that the screen was
    // not told of any addition.
    static std::shared_ptr<Dishfolio> addedTo(const RecipeViewController& screen) {
        const auto* added = std::get_if<DishfolioStatus::Added>(&screen.dishfolioStatus().value);
        return added ? added->dishfolio : nullptr;
    }
};

TEST_F(DishfolioPickers, EachShowsItsTitleOnceOnScreen) {
    struct Case {
        const char* picker;
        // Each maker returns the common base type, so one loop can build and check the different
        // pickers.
        std::function<std::shared_ptr<DishfolioPickerViewController>()> make;
        const char* title;
    };
    const Case cases[] = {
        {"add-recipe", [] { return std::make_shared<ChooseDishfolioViewController>(); },
         "Choose Dishfolio"},
        {"shuffle", [] { return std::make_shared<ShuffleDishfolioViewController>(); },
         "Shuffle from Dishfolio"},
        {"add-meal", [] { return std::make_shared<AddMealFromDishfolioViewController>(); },
         "Choose Dishfolio"},
    };
    for (const auto& c : cases) {
        auto picker = c.make();
        EXPECT_EQ(picker->displayTitle(), c.title) << c.picker;
        registerTextRow(*picker->tableView());
        // The navigation title stays unset until the picker is shown and is then taken from
        // displayTitle. A display title set later reaches the bar with the next viewDidAppear,
        // which is called by hand below.
        EXPECT_EQ(picker->navigationItem()->title(), std::nullopt) << c.picker;
        show(picker);
        EXPECT_EQ(picker->navigationItem()->title(), c.title) << c.picker;

        picker->setDisplayTitle("Add Omelette to Dishfolio");
        picker->viewDidAppear(false);
        EXPECT_EQ(picker->navigationItem()->title(), "Add Omelette to Dishfolio") << c.picker;
    }
}

TEST_F(DishfolioPickers, EmptyListGivesOneSectionWithoutRows) {
    auto picker = showPicker<ChooseDishfolioViewController>();
    EXPECT_EQ(picker->tableView()->numberOfSections(), 1);
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 0);
}

// A rename and a new entry made while the picker is on screen both show after the next
// viewDidAppear, so the row count has to be read again along with the texts.
TEST_F(DishfolioPickers, RowsAreReloadedFromTheListEachTimeThePickerIsShown) {
    auto favorites = addDishfolio("Favorite Foods", {makeRecipe("Omelette")});
    auto picker = showPicker<ChooseDishfolioViewController>();
    EXPECT_EQ(rowText(*picker, 0), "Favorite Foods");

    favorites->setName("Favorites");
    addDishfolio("Empty");
    picker->viewDidAppear(false);
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(rowText(*picker, 0), "Favorites");
    EXPECT_EQ(rowText(*picker, 1), "Empty") << "only the shuffle picker marks empty collections";
}

// The suffix is added to whatever the name is, so an unnamed dishfolio gives " (no recipes)" with
// its leading space. Such a row takes no touches and has no selection style; a dishfolio with a
// recipe keeps its plain name and the default style.
TEST_F(DishfolioPickers, ShuffleRowsOfEmptyCollectionsCannotBePicked) {
    addDishfolio("Desserts");
    addDishfolio("");
    addDishfolio("Breakfasts", {makeRecipe("Omelette")});
    auto picker = showPicker<ShuffleDishfolioViewController>();

    struct Case {
        long row;
        std::string text;
        bool pickable;
    };
    for (const auto& c : {Case{0, "Desserts (no recipes)", false}, Case{1, " (no recipes)", false},
                          Case{2, "Breakfasts", true}}) {
        auto cell = visibleCell(*picker->tableView(), c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), c.text);
        EXPECT_EQ(cell->isUserInteractionEnabled(), c.pickable) << c.text;
        EXPECT_EQ(cell->selectionStyle(), c.pickable ? UITableViewCellSelectionStyle::Default
                                                     : UITableViewCellSelectionStyle::None)
            << c.text;
    }
}

// A reused cell keeps the properties it had, so the picker has to set interaction and selection
// style for filled dishfolios as well as for empty ones. The same row goes from empty to filled
// and back, which covers the change in both directions.
TEST_F(DishfolioPickers, ShuffleRowBecomesPickableOnceItsCollectionHasARecipe) {
    auto desserts = addDishfolio("Desserts");
    auto picker = showPicker<ShuffleDishfolioViewController>();
    auto cell = visibleCell(*picker->tableView(), 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->isUserInteractionEnabled());

    desserts->append(makeRecipe("Pie"));
    picker->viewDidAppear(false);
    auto reused = visibleCell(*picker->tableView(), 0);
    ASSERT_EQ(reused, cell) << "the cell comes back from the other branch";
    EXPECT_EQ(reused->textLabel()->text(), "Desserts");
    EXPECT_TRUE(reused->isUserInteractionEnabled());
    EXPECT_EQ(reused->selectionStyle(), UITableViewCellSelectionStyle::Default);

    desserts->setRecipes({});
    picker->viewDidAppear(false);
    EXPECT_FALSE(visibleCell(*picker->tableView(), 0)->isUserInteractionEnabled());
}

// Both pickers append on "unwind" to a recipe screen without looking for duplicates. Favorites
// starts with one omelette, has two after the first picker and three after the second, and each
// time the recipe screen is told which dishfolio got it.
TEST_F(DishfolioPickers, AddingARecipeAppendsItEvenWhenItIsThereAlready) {
    auto omelette = makeRecipe("Omelette");
    auto favorites = addDishfolio("Favorite Foods", {omelette});
    for (auto picker : std::vector<std::shared_ptr<DishfolioPickerViewController>>{
             showPicker<ChooseDishfolioViewController>(),
             showPicker<AddMealFromDishfolioViewController>()}) {
        // The size is taken anew in each pass, because the pass before has already added a recipe
        // to the same dishfolio.
        const auto before = favorites->recipes().size();
        auto screen = recipeScreenFor(omelette);
        select(*picker, 0);
        prepare(*picker, "unwind", screen);
        ASSERT_EQ(favorites->recipes().size(), before + 1);
        EXPECT_EQ(favorites->recipes().back(), omelette);
        EXPECT_EQ(addedTo(*screen), favorites);
    }
}

TEST_F(DishfolioPickers, AddRecipePickerIgnoresOtherSegues) {
    auto omelette = makeRecipe("Omelette");
    auto favorites = addDishfolio("Favorite Foods");
    auto picker = showPicker<ChooseDishfolioViewController>();
    auto screen = recipeScreenFor(omelette);

    // This call has to come before select, so that the missing selection alone stops it. Row 0
    // then stays selected, and each later call fails on its destination, its identifier or its
    // null recipe.
    prepare(*picker, "unwind", screen); // nothing selected
    select(*picker, 0);
    prepare(*picker, "unwind", std::make_shared<WeekViewController>());
    prepare(*picker, "select dishfolio", std::make_shared<MealChoiceDishfolioViewController>());
    prepare(*picker, "Unwind", screen);
    prepare(*picker, "unwind", recipeScreenFor(nullptr));

    EXPECT_TRUE(favorites->recipes().empty());
    EXPECT_EQ(addedTo(*screen), nullptr);
}

// The calls that must do nothing come before the good one, since the week screen would keep a
// dishfolio once it was set and hide a wrong handover.
TEST_F(DishfolioPickers, ShufflePickHandsTheEntryItselfToTheWeekScreen) {
    addDishfolio("A", {makeRecipe("1")});
    addDishfolio("B", {makeRecipe("2")});
    auto third = addDishfolio("C", {makeRecipe("3")});
    auto picker = showPicker<ShuffleDishfolioViewController>();
    auto week = std::make_shared<WeekViewController>();

    prepare(*picker, "unwind", week);
    EXPECT_EQ(week->selectedDishfolio(), nullptr) << "nothing selected";

    select(*picker, 2);
    prepare(*picker, "shuffle", week);
    // Other pickers add the recipe on this kind of segue. The shuffle picker must not, so "C"
    // still has its one recipe.
    prepare(*picker, "unwind", recipeScreenFor(makeRecipe("4")));
    EXPECT_EQ(week->selectedDishfolio(), nullptr);
    EXPECT_EQ(third->recipes().size(), 1u);

    prepare(*picker, "unwind", week);
    EXPECT_EQ(week->selectedDishfolio(), third);
}

// Only "select dishfolio" together with a meal choice screen hands the entry over. "B" has no
// recipes and is handed over all the same, so this picker does not turn away empty dishfolios.
TEST_F(DishfolioPickers, AddMealPickOpensTheMealChoiceOnThatEntry) {
    addDishfolio("A");
    auto second = addDishfolio("B");
    auto picker = showPicker<AddMealFromDishfolioViewController>();
    auto choice = std::make_shared<MealChoiceDishfolioViewController>();

    prepare(*picker, "select dishfolio", choice);
    EXPECT_EQ(choice->dishfolio(), nullptr) << "nothing selected";

    select(*picker, 1);
    // The first call has the right destination with a wrong identifier; the second has a
    // destination that can take neither a recipe nor a meal choice.
    prepare(*picker, "select recipe", choice);
    prepare(*picker, "unwind", std::make_shared<WeekViewController>());
    EXPECT_EQ(choice->dishfolio(), nullptr);

    prepare(*picker, "select dishfolio", choice);
    EXPECT_EQ(choice->dishfolio(), second);
}

TEST_F(DishfolioPickers, SelectionOutsideTheListPicksNothing) {
    addDishfolio("A", {makeRecipe("1")});
    addDishfolio("B", {makeRecipe("2")});
    auto picker = showPicker<ShuffleDishfolioViewController>();
    select(*picker, 1);
    // "B" goes without a reload, so the table still has row 1 selected while the list ends at
    // index 0. The picker has to compare the row with the list's current size, or it would read
    // past the end.
    allDishfolios().pop_back();
    auto week = std::make_shared<WeekViewController>();
    prepare(*picker, "unwind", week);
    EXPECT_EQ(week->selectedDishfolio(), nullptr);
}

} // namespace
