/*
 * Tests the recipe screen in a window: its table, title, button, alert, picture, and the title it
 * gives the picker. A test builds the screen with makeRecipeScreen, sets the status or preset
 * views, and only then calls show(), because appearing is what puts the recipe into the views and
 * raises the alert. Later changes are seen by leaving the screen and coming back. The rows and the
 * tests work on the same shared cart.
 */
#include "dishfolios/ChooseDishfolioViewController.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/CartScreenFixture.h"

#include <optional>

namespace {

class RecipeScreen : public CartScreenFixture {
  protected:
    // Ingredients and picture may be left out, which gives an empty list and no picture data. The
    // last two arguments are the same for each recipe here.
    static std::shared_ptr<Recipe> recipe(const std::string& name,
                                          std::vector<Ingredient> ingredients = {},
                                          std::optional<ImageData> picture = std::nullopt) {
        return std::make_shared<Recipe>(name, std::move(ingredients), std::move(picture), 10,
                                        "About");
    }

    // A row without a cell gives a marker text instead of a null access, so a failed comparison
    // says what went wrong.
    static std::string rowText(UITableView& table, long row) {
        auto cell = visibleRow(table, row);
        return cell ? cell->ingredientNameLabel()->text().value_or("") : "<not on screen>";
    }

    // Shows a second screen over the recipe screen and goes back, so it appears again.
    void leaveAndComeBack() {
        // Without animation both steps finish within this call, and the layout afterwards lets the
        // rows redraw. The recipe screen must have been shown first, since this works on the
        // navigation stack.
        nav_->pushViewControllerAnimated(std::make_shared<UIViewController>(), false);
        nav_->popViewControllerAnimated(false);
        UIApplication::sharedApplication()->layoutIfNeeded();
    }
};

// A missing recipe and a recipe without ingredients look the same to the table: one section with
// no rows, not zero sections.
TEST_F(RecipeScreen, WithoutIngredientsOrWithoutARecipeTheTableIsEmpty) {
    for (auto shown : {std::shared_ptr<Recipe>(), recipe("Toast")}) {
        auto screen = show(makeRecipeScreen(shown));
        auto& table = *screen->ingredientsTableView();
        EXPECT_EQ(table.numberOfSections(), 1);
        EXPECT_EQ(table.numberOfRowsInSection(0), 0);
        EXPECT_TRUE(table.visibleCells().empty());
    }
}

// With no recipe the title stays unset and the button stays visible with its text empty.
TEST_F(RecipeScreen, WithoutARecipeNothingIsSet) {
    auto screen = show(makeRecipeScreen(nullptr));
    EXPECT_EQ(screen->navigationItem()->title(), std::nullopt);
    EXPECT_FALSE(screen->dishfolioButton()->isHidden());
    EXPECT_EQ(screen->dishfolioButton()->titleLabel()->text().value_or(""), "");
    EXPECT_TRUE(alerts().empty());
}

TEST_F(RecipeScreen, RowsJoinNameAndAmountAndHandTheRowItsEntry) {
    auto screen = show(makeRecipeScreen(recipe(
        "Scrambled eggs",
        {{"Butter", "2 tsp."}, {"Salt & pepper", ""}, {"Cr\u00e8me fra\u00eeche", "1 dl"}})));
    auto& table = *screen->ingredientsTableView();
    ASSERT_EQ(table.numberOfRowsInSection(0), 3);
    EXPECT_EQ(rowText(table, 0), "Butter (2 tsp.)");
    EXPECT_EQ(rowText(table, 1), "Salt & pepper");
    EXPECT_EQ(rowText(table, 2), "Cr\u00e8me fra\u00eeche (1 dl)");
    // The row text is joined for display only. The cell gets name and amount as separate values,
    // with an empty amount kept empty, because those two are what the cart compares.
    const auto bare = visibleRow(table, 1);
    EXPECT_EQ(bare->ingredient(), "Salt & pepper");
    EXPECT_EQ(bare->amount(), "");
    EXPECT_EQ(visibleRow(table, 0)->amount(), "2 tsp.");
}

TEST_F(RecipeScreen, StatusDecidesTheButtonAndTheAlert) {
    auto favorites = std::make_shared<Dishfolio>("Favorite Foods");
    struct Case {
        const char* name;
        DishfolioStatus status;
        bool hidden;
        const char* buttonText;
        std::optional<std::string> alertMessage;
    };
    // The case that raises an alert comes last, so its alert cannot be counted in the others.
    const Case cases[] = {
        {"not added", DishfolioStatus::notAdded(), false, "Add to Dishfolio", std::nullopt},
        {"in a collection", DishfolioStatus::inDishfolio(), true, "left alone", std::nullopt},
        {"added", DishfolioStatus::added(favorites), false, "Add to Dishfolio",
         "Added Omelette to Favorite Foods."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = makeRecipeScreen(recipe("Omelette"));
        // The preset text shows whether the screen wrote a title: for a recipe already in a
        // collection the button is hidden and keeps this text.
        screen->dishfolioButton()->titleLabel()->setText("left alone");
        screen->setDishfolioStatus(c.status);
        show(screen);
        EXPECT_EQ(screen->navigationItem()->title(), "Omelette");
        EXPECT_EQ(screen->dishfolioButton()->isHidden(), c.hidden);
        EXPECT_EQ(screen->dishfolioButton()->titleLabel()->text(), c.buttonText);
        const auto shown = alerts();
        // The size must be checked with an ASSERT, as the lines below read shown[0].
        ASSERT_EQ(shown.size(), c.alertMessage ? 1u : 0u);
        if (c.alertMessage) {
            EXPECT_EQ(shown[0]->title(), "Added to Dishfolio");
            EXPECT_EQ(shown[0]->message(), c.alertMessage);
            EXPECT_EQ(shown[0]->buttonTitles(), std::vector<std::string>{"OK"});
        }
    }
}

TEST_F(RecipeScreen, TheAlertComesBackOnEveryAppearanceUntilTheStatusChanges) {
    auto screen = makeRecipeScreen(recipe("Omelette"));
    screen->setDishfolioStatus(
        DishfolioStatus::added(std::make_shared<Dishfolio>("Favorite Foods")));
    show(screen);
    ASSERT_EQ(alerts().size(), 1u) << "showing the alert must not make the screen appear again";
    alerts()[0]->dismissWithClickedButtonIndexAnimated(0, false);
    EXPECT_TRUE(alerts().empty());
    // Dismissing the alert leaves the status as Added, which is why the next appearance shows it
    // again.
    EXPECT_TRUE(std::holds_alternative<DishfolioStatus::Added>(screen->dishfolioStatus().value));

    leaveAndComeBack();
    ASSERT_EQ(alerts().size(), 1u);
    alerts()[0]->dismissWithClickedButtonIndexAnimated(0, false);

    // A new status does not need a new screen: the next appearance builds its message from the
    // collection set now.
    screen->setDishfolioStatus(DishfolioStatus::added(std::make_shared<Dishfolio>("Breakfasts")));
    leaveAndComeBack();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->message(), "Added Omelette to Breakfasts.");
}

// The preset and the recipe's picture come from the same bytes, so the images differ only in
// identity. Keeping the very same object proves that a recipe without data leaves the view alone;
// a different one proves that the data was decoded anew.
TEST_F(RecipeScreen, PictureDataReplacesTheImageAndNoDataKeepsIt) {
    const auto preset = UIImage::initWithData(tinyPNG());
    ASSERT_TRUE(preset);
    auto plain = makeRecipeScreen(recipe("Toast"));
    plain->imageView()->setImage(preset);
    show(plain);
    EXPECT_EQ(plain->imageView()->image(), preset);

    auto pictured = makeRecipeScreen(recipe("Toast", {}, tinyPNG()));
    pictured->imageView()->setImage(preset);
    show(pictured);
    ASSERT_TRUE(pictured->imageView()->image());
    EXPECT_NE(pictured->imageView()->image(), preset);
    EXPECT_EQ(pictured->imageView()->image()->size(), (CGSize{2, 2}));
}

TEST_F(RecipeScreen, OnlyAddToDishfolioTitlesThePicker) {
    // Only the first spelling matches. A capital letter, a trailing space, another name or no
    // identifier at all leaves the picker with its default title.
    const std::optional<std::string> identifiers[] = {
        "add to dishfolio", "Add to dishfolio", "add to dishfolio ", "select recipe", std::nullopt};
    for (const auto& identifier : identifiers) {
        auto screen = makeRecipeScreen(recipe("Omelette"));
        auto picker = std::make_shared<ChooseDishfolioViewController>();
        UIStoryboardSegue segue(identifier, screen, picker);
        screen->prepareForSegueSender(segue, nullptr);
        EXPECT_EQ(picker->displayTitle(), identifier == "add to dishfolio"
                                              ? "Add Omelette to Dishfolio"
                                              : "Choose Dishfolio")
            << identifier.value_or("(none)");
    }
    auto screen = makeRecipeScreen(recipe("Omelette"));
    // The identifier matches here but the destination is a plain view controller, so the call has
    // no title to set and just has to return normally.
    UIStoryboardSegue other("add to dishfolio", screen, std::make_shared<UIViewController>());
    screen->prepareForSegueSender(other, nullptr); // another class of destination is ignored
}

TEST_F(RecipeScreen, RowsShowTheCartAsItIsWhenTheScreenComesBack) {
    auto screen = show(makeRecipeScreen(recipe("Omelette", {{"Egg", "2"}, {"Milk", "1/4 cup"}})));
    auto& table = *screen->ingredientsTableView();
    // Milk is row 1 of the recipe but the only entry in the cart, so it is removed at index 0
    // below.
    visibleRow(table, 1)->shoppingCartAction(nullptr);
    EXPECT_EQ(glyphOf(*visibleRow(table, 1)->cartButton()), "check-circle");

    shoppingCart().removeAt(0); // as the cart screen does
    leaveAndComeBack();
    // The rows are fetched from the table again after the return, so the check is on the cells
    // then on screen.
    EXPECT_EQ(glyphOf(*visibleRow(table, 1)->cartButton()), "shopping-cart");
    EXPECT_EQ(glyphOf(*visibleRow(table, 0)->cartButton()), "shopping-cart");
}

} // namespace
