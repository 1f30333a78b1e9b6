/*
 * Checks the screen that edits one dishfolio: its name field in the navigation bar, its table of
 * recipes and the handover of a selected recipe to the recipe screen. Most tests put a dishfolio
 * in the stores, call showEditor, then act through the field, the table or the delegate methods.
 * The editor works on the very object the test holds, so results are read straight from that
 * pointer. The helpers use editor_ without a null check, so it has to be set before they are
 * called.
 */
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/ScreenFixture.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "platform/text/Utf8.h"
#include "recipe/RecipeViewController.h"

#include <optional>

namespace {

class DishfolioEditor : public ScreenFixture {
  protected:
    // The dishfolio and the row prototype are in place before show, because showing the screen
    // lays out its rows. Each call replaces editor_, so a test can show several editors in turn.
    std::shared_ptr<DishfolioViewController> showEditor(std::shared_ptr<Dishfolio> dishfolio) {
        editor_ = std::make_shared<DishfolioViewController>();
        editor_->setDishfolio(std::move(dishfolio));
        registerRecipeRow(*editor_->tableView());
        return show(editor_);
    }

    // Usable only once the view has loaded; before that titleField is null and there is nothing to
    // refer to.
    UITextField& field() { return *editor_->titleField(); }

    // The field's delegate call, as the platform makes it for one edit.
    bool replace(NSRange range, const std::string& replacement) {
        // Only the delegate method runs here, so the dishfolio's name changes but the field's own
        // text does not. A test that makes a second edit has to bring the field up to date with
        // setText first.
        return editor_->textFieldShouldChangeCharactersInRangeReplacementString(field(), range,
                                                                                replacement);
    }

    // Names are read from the cells and not from the model, so a table that was not reloaded shows
    // up as a difference. A row without a cell gives "<not on screen>", which means the lists used
    // here must be short enough to fit the window.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        auto& table = *editor_->tableView();
        for (long row = 0; row < table.numberOfRowsInSection(0); ++row) {
            auto cell = visibleCell(table, row);
            names.push_back(cell ? labelText(*cell, RecipeRowTag::Name) : "<not on screen>");
        }
        return names;
    }

    std::shared_ptr<DishfolioViewController> editor_;
};

// Calling view() loads the screen without a window, and the load is what creates the field. No
// dishfolio is set, so the field shows the plain text "Dishfolio". The editor has to be the
// field's delegate, because the name is updated from the delegate call for each edit.
TEST_F(DishfolioEditor, NameFieldStandsInTheNavigationBar) {
    editor_ = std::make_shared<DishfolioViewController>();
    EXPECT_EQ(editor_->titleField(), nullptr) << "absent until the view has loaded";
    editor_->view();

    auto titleField = editor_->titleField();
    ASSERT_NE(titleField, nullptr);
    EXPECT_EQ(titleField->frame(), CGRectMake(0, 0, 200, 22));
    EXPECT_EQ(titleField->text(), "Dishfolio");
    EXPECT_EQ(titleField->textColor(), UIColor::whiteColor());
    EXPECT_EQ(titleField->textAlignment(), NSTextAlignment::Center);
    EXPECT_EQ(titleField->delegate(), editor_->sharedAs<UITextFieldDelegate>());
    EXPECT_EQ(editor_->navigationItem()->titleView(), titleField);
    EXPECT_TRUE(titleField->effectiveAccessibilityLabel().has_value());
}

// A dishfolio that already has a name opens without focus in the field; an empty name makes the
// field take it at once, as the next test shows.
TEST_F(DishfolioEditor, NamedCollectionShowsItsNameWithoutKeyboard) {
    showEditor(addDishfolio("Favorite Foods"));
    EXPECT_EQ(field().text(), "Favorite Foods");
    EXPECT_FALSE(field().isFirstResponder());
}

// The name is compared after every key, so it has to be written with each change and not when
// editing ends. The focus check comes first because the typed keys need a field that is being
// edited.
TEST_F(DishfolioEditor, NewCollectionTakesItsNameKeystrokeByKeystroke) {
    auto pasta = addDishfolio("");
    showEditor(pasta);
    EXPECT_EQ(field().text(), "");
    ASSERT_TRUE(field().isFirstResponder());

    std::string typed;
    for (const char* key : {"P", "a", "s", "t", "a"}) {
        typed += key;
        ASSERT_TRUE(UIApplication::sharedApplication()->typeText(key));
        EXPECT_EQ(pasta->name(), typed);
    }
}

TEST_F(DishfolioEditor, RangeReplacementRenames) {
    auto favorites = addDishfolio("Favorite Foods");
    showEditor(favorites);

    // "Favorite " takes units 0 to 8, so location 9 with length 5 covers "Foods".
    EXPECT_TRUE(replace({9, 5}, "Meals"));
    EXPECT_EQ(favorites->name(), "Favorite Meals");

    // The next range is measured against the field's text, which replace left at the old name.
    // "Favorite Meals" is 14 units long, so {0, 14} removes all of it and leaves an empty name,
    // which is accepted.
    field().setText(favorites->name());
    EXPECT_TRUE(replace({0, 14}, ""));
    EXPECT_EQ(favorites->name(), "");
}

// Ranges count UTF-16 units; one that leaves the text or splits a surrogate pair is clamped
// to whole characters. "a😀b": the emoji takes units 1 and 2.
TEST_F(DishfolioEditor, RangesOutsideTheTextOrInsideAPairAreClamped) {
    struct Case {
        NSRange range;
        std::string replacement;
        std::string name;
    };
    // The literal is split before "b" because a hex escape takes in every hex digit that follows
    // it, and b is one. The expected names below are split for the same reason.
    const std::string text = "a\xF0\x9F\x98\x80"
                             "b";
    // The text has four units: "a" at 0, the emoji at 1 and 2, "b" at 3. So {4, 0} inserts at the
    // very end, {3, 9} is cut to {3, 1}, and {2, 0} moves back to 1, in front of the emoji. {2, 1}
    // and {1, 1} each cover half the pair and widen to {1, 2}, which removes the whole emoji.
    for (const auto& c : {
             Case{{4, 0},
                  "c",
                  "a\xF0\x9F\x98\x80"
                  "bc"}, // one past the end
             Case{{40, 3},
                  "c",
                  "a\xF0\x9F\x98\x80"
                  "bc"},                            // far past the end
             Case{{3, 9}, "", "a\xF0\x9F\x98\x80"}, // length past the end
             Case{{2, 0},
                  "x",
                  "ax\xF0\x9F\x98\x80"
                  "b"},              // insertion point inside the pair
             Case{{2, 1}, "", "ab"}, // starts inside the pair
             Case{{1, 1}, "", "ab"}, // ends inside the pair
             Case{{1, 2},
                  "\xE2\x9D\xA4",
                  "a\xE2\x9D\xA4"
                  "b"}, // the whole pair
         }) {
        // Each case gets its own dishfolio and editor, so no edit builds on the one before.
        auto dishfolio = addDishfolio(text);
        showEditor(dishfolio);
        EXPECT_TRUE(replace(c.range, c.replacement));
        EXPECT_EQ(dishfolio->name(), c.name) << c.range.location << "," << c.range.length;
        // Text that sanitizeUtf8 returns unchanged is well-formed, so this shows that no half of a
        // pair was left in the name.
        EXPECT_EQ(sanitizeUtf8(dishfolio->name()), dishfolio->name());
    }
}

// Emoji, a flag made of two pairs and combining marks, typed one character at a time and
// taken back by the delete key: the name is always what the field holds, and well-formed.
TEST_F(DishfolioEditor, TypedUnicodeNamesFollowTheField) {
    // One entry is one key press but not one unit: the combining mark joins the "e" typed before
    // it, and the flag alone takes four UTF-16 units. An editor that counted keys or bytes would
    // soon drift away from the field.
    const std::vector<std::string> keys = {"C",
                                           "r",
                                           "e",
                                           "\xCC\x80",
                                           "m",
                                           "e",
                                           " ",
                                           "\xF0\x9F\x8D\x9D",
                                           "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
                                           "\xD7\xA9"};
    auto dishfolio = addDishfolio("");
    showEditor(dishfolio);
    auto app = UIApplication::sharedApplication();
    for (const auto& key : keys) {
        ASSERT_TRUE(app->typeText(key));
        EXPECT_EQ(dishfolio->name(), field().text());
    }
    EXPECT_EQ(dishfolio->name(), "Cre\xCC\x80me \xF0\x9F\x8D\x9D\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
                                 "\xD7\xA9");
    // The loop runs until the field is empty and not for a fixed number of rounds, as one press of
    // delete need not match one key typed. If pressDelete reports failure, the assertion ends the
    // test and the loop can't go on for ever.
    while (!field().text().empty()) {
        ASSERT_TRUE(app->pressDelete());
        EXPECT_EQ(dishfolio->name(), field().text());
        EXPECT_EQ(sanitizeUtf8(dishfolio->name()), dishfolio->name());
    }
    EXPECT_EQ(dishfolio->name(), "");
}

TEST_F(DishfolioEditor, ReturnEndsEditingAndKeepsTheName) {
    auto dishfolio = addDishfolio("");
    showEditor(dishfolio);
    UIApplication::sharedApplication()->typeText("Soup");
    ASSERT_TRUE(field().isFirstResponder());

    // The delegate answers false and the field has still lost focus afterwards, so the editor ends
    // editing itself. The name needs no saving at this point, since it was stored while "Soup" was
    // typed.
    EXPECT_FALSE(editor_->textFieldShouldReturn(field()));
    EXPECT_FALSE(field().isFirstResponder());
    EXPECT_EQ(dishfolio->name(), "Soup");
}

// Deleting a row takes the recipe out of this dishfolio's list only. The other dishfolio and the
// global recipe list have shared pointers of their own, so "B" lives on in both.
TEST_F(DishfolioEditor, RowsAreTheRecipesInOrderAndDeletingOneKeepsItElsewhere) {
    auto a = makeRecipe("A");
    auto b = makeRecipe("B");
    auto c = makeRecipe("C");
    auto other = addDishfolio("Other", {b});
    auto dishfolio = addDishfolio("Mine", {a, b, c});
    showEditor(dishfolio);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(editor_->tableView()->canEditRow({0, 1}));

    // Path {0, 1} is section 0, row 1, which is "B". The rows are read again below without a call
    // to viewWillAppear, so the commit itself has to bring the table up to date.
    editor_->tableViewCommitEditingStyleForRowAtIndexPath(
        *editor_->tableView(), UITableViewCellEditingStyle::Delete, {0, 1});

    EXPECT_EQ(dishfolio->recipes(), (std::vector{a, c}));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(other->recipes(), (std::vector{b}));
    EXPECT_EQ(allRecipes().size(), 3u);
}

// Removal has to go by row and not by recipe: both rows hold the same pointer, and taking out
// every match would leave no row at all.
TEST_F(DishfolioEditor, ARecipeHeldTwiceShowsTwoRowsAndDeletingOneKeepsTheOther) {
    auto soup = makeRecipe("Soup");
    auto dishfolio = addDishfolio("Twice", {soup, soup});
    showEditor(dishfolio);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Soup", "Soup"}));

    auto& table = *editor_->tableView();
    editor_->tableViewCommitEditingStyleForRowAtIndexPath(
        table, UITableViewCellEditingStyle::Delete, {0, 0});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Soup"}));
}

// With one entry, row 1 is just past the end and row -1 lies before the start, so both must be
// turned away before the list is indexed. The Insert commit names a valid row, so only its style
// can keep it from changing the list.
TEST_F(DishfolioEditor, CommitsOutsideTheListOrOfOtherStylesChangeNothing) {
    auto a = makeRecipe("A");
    auto dishfolio = addDishfolio("Mine", {a});
    showEditor(dishfolio);
    auto& table = *editor_->tableView();
    editor_->tableViewCommitEditingStyleForRowAtIndexPath(
        table, UITableViewCellEditingStyle::Delete, {0, 1});
    editor_->tableViewCommitEditingStyleForRowAtIndexPath(
        table, UITableViewCellEditingStyle::Delete, {0, -1});
    editor_->tableViewCommitEditingStyleForRowAtIndexPath(
        table, UITableViewCellEditingStyle::Insert, {0, 0});
    EXPECT_EQ(dishfolio->recipes(), (std::vector{a}));
}

TEST_F(DishfolioEditor, EmptyCollectionShowsNoRows) {
    showEditor(addDishfolio("Empty"));
    EXPECT_EQ(editor_->tableView()->numberOfRowsInSection(0), 0);
}

// The ingredients label joins the names in lower case with ", " and leaves out the amounts, so
// "Milk" with "1/4 cup" gives just "milk". Without ingredients the label is empty, with no stray
// separator.
TEST_F(DishfolioEditor, RecipeRowShowsNameAboutAndLowerCasedIngredients) {
    auto recipe =
        makeRecipe("Omelette", {{"Milk", "1/4 cup"}, {"Salt & pepper", ""}, {"Butter", "2 tsp."}});
    showEditor(addDishfolio("Mine", {recipe, makeRecipe("Plain")}));
    auto cell = visibleCell(*editor_->tableView(), 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(labelText(*cell, RecipeRowTag::Name), "Omelette");
    EXPECT_EQ(labelText(*cell, RecipeRowTag::About), "About Omelette");
    EXPECT_EQ(labelText(*cell, RecipeRowTag::Ingredients), "milk, salt & pepper, butter");
    auto plain = visibleCell(*editor_->tableView(), 1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(labelText(*plain, RecipeRowTag::Ingredients), "");
}

TEST_F(DishfolioEditor, RecipeWithoutPictureLeavesTheReusedCellsImage) {
    auto pictured = makeRecipe("Pictured");
    pictured->setPicture(tinyPNG());
    auto dishfolio = addDishfolio("Mine", {pictured});
    showEditor(dishfolio);
    auto cell = visibleCell(*editor_->tableView(), 0);
    ASSERT_NE(cell, nullptr);
    auto imageView = std::dynamic_pointer_cast<UIImageView>(cell->contentView()->viewWithTag(1));
    ASSERT_NE(imageView, nullptr);
    const auto shown = imageView->image();
    ASSERT_NE(shown, nullptr) << "the picture was decoded";

    // The model changes behind the screen's back, so viewWillAppear is called to reload the rows.
    // The new recipe has to land in the same cell object for the image comparison at the end to
    // say something about reuse.
    dishfolio->setRecipes({makeRecipe("No picture")});
    editor_->viewWillAppear(false);

    auto reused = visibleCell(*editor_->tableView(), 0);
    ASSERT_EQ(reused, cell) << "the table reuses the one cell";
    EXPECT_EQ(labelText(*reused, RecipeRowTag::Name), "No picture");
    EXPECT_EQ(imageView->image(), shown);
}

// Adds the segue to the recipe screen. prepare runs the editor's handler with a new recipe screen
// as destination and returns that screen, so a test can read off it what was handed over. A screen
// that got nothing still has a null recipe and the status NotAdded.
class SelectRecipe : public DishfolioEditor {
  protected:
    std::shared_ptr<RecipeViewController> prepare(std::optional<std::string> identifier) {
        auto recipeScreen = std::make_shared<RecipeViewController>();
        UIStoryboardSegue segue(std::move(identifier), editor_, recipeScreen);
        editor_->prepareForSegueSender(segue, nullptr);
        return recipeScreen;
    }
    static bool isInDishfolio(const RecipeViewController& screen) {
        return std::holds_alternative<DishfolioStatus::InDishfolio>(screen.dishfolioStatus().value);
    }
    static bool isNotAdded(const RecipeViewController& screen) {
        return std::holds_alternative<DishfolioStatus::NotAdded>(screen.dishfolioStatus().value);
    }
};

// The editor looks up the table's selected row when the segue is prepared, so the selection has to
// be made first. Row 1 of "A", "B" gives b, and the status tells the recipe screen that the recipe
// came out of a dishfolio.
TEST_F(SelectRecipe, HandsOverTheSelectedRecipeInDishfolio) {
    auto b = makeRecipe("B");
    showEditor(addDishfolio("Mine", {makeRecipe("A"), b}));
    editor_->tableView()->selectRowAtIndexPath(NSIndexPath{0, 1});

    auto recipeScreen = prepare("select recipe");
    EXPECT_EQ(recipeScreen->recipe(), b);
    EXPECT_TRUE(isInDishfolio(*recipeScreen));
}

// Nothing is handed over without a selection, with an identifier other than exactly "select
// recipe", or with a selected row past the end of the list. Row 1 stays selected through the loop,
// so there the identifier alone is the reason; even a capital S is enough to miss.
TEST_F(SelectRecipe, WithoutAUsableSelectionOrOfAnotherKindHandsOverNothing) {
    auto dishfolio = addDishfolio("Mine", {makeRecipe("A"), makeRecipe("B")});
    showEditor(dishfolio);
    auto unselected = prepare("select recipe");
    EXPECT_EQ(unselected->recipe(), nullptr);
    EXPECT_TRUE(isNotAdded(*unselected));

    editor_->tableView()->selectRowAtIndexPath(NSIndexPath{0, 1});
    for (const auto& identifier : std::vector<std::optional<std::string>>{
             std::nullopt, "select dishfolio", "Select recipe"}) {
        auto other = prepare(identifier);
        EXPECT_EQ(other->recipe(), nullptr);
        EXPECT_TRUE(isNotAdded(*other));
    }

    // The argument holds its own copy of the shared pointer, made before setRecipes replaces the
    // list it is read from. The table is not reloaded, so row 1 stays selected while only row 0
    // has a recipe.
    dishfolio->setRecipes({dishfolio->recipes()[0]}); // the selected row is gone
    auto stale = prepare("select recipe");
    EXPECT_EQ(stale->recipe(), nullptr);
    EXPECT_TRUE(isNotAdded(*stale));
}

} // namespace
