/*
 * Checks the screen that lists the dishfolios: its rows, the segues to the editor, deletion and
 * the edit button. Row numbers are indices into the global list, so the tests fill that list, show
 * the screen and compare the two. Segues and deletions work on the list as it stands at that
 * moment, while a change made directly to the model is followed by viewDidAppear before the rows
 * are read again. The helpers go through list_, so the result of showList has to be stored there
 * first.
 */
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/MyDishfoliosViewController.h"
#include "dishfolios/ScreenFixture.h"
#include "platform/controllers/UIBarButtonItem.h"
#include "platform/storyboard/UIStoryboardSegue.h"

#include <optional>

namespace {

class DishfolioList : public ScreenFixture {
  protected:
    std::shared_ptr<MyDishfoliosViewController> showList() {
        auto list = std::make_shared<MyDishfoliosViewController>();
        // Showing the screen lays out its rows and asks for cells, so the prototype is registered
        // before that.
        registerTextRow(*list->tableView());
        return show(list);
    }

    // A label without text and an empty name both read as "", while a row that has no cell gives
    // "<not on screen>".
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        auto& table = *list_->tableView();
        for (long row = 0; row < table.numberOfRowsInSection(0); ++row) {
            auto cell = visibleCell(table, row);
            texts.push_back(cell ? cell->textLabel()->text().value_or("") : "<not on screen>");
        }
        return texts;
    }

    // Prepares a segue to a fresh editor and gives the editor back.
    std::shared_ptr<DishfolioViewController> prepare(std::optional<std::string> identifier) {
        // A new editor has no dishfolio, so a null one after the call means that the segue handed
        // nothing over.
        auto editor = std::make_shared<DishfolioViewController>();
        UIStoryboardSegue segue(std::move(identifier), list_, editor);
        list_->prepareForSegueSender(segue, nullptr);
        return editor;
    }

    void commitDelete(long row,
                      UITableViewCellEditingStyle style = UITableViewCellEditingStyle::Delete) {
        list_->tableViewCommitEditingStyleForRowAtIndexPath(*list_->tableView(), style, {0, row});
    }

    std::shared_ptr<MyDishfoliosViewController> list_;
};

TEST_F(DishfolioList, EmptyListHasOneSectionWithoutRows) {
    list_ = showList();
    EXPECT_EQ(list_->tableView()->numberOfSections(), 1);
    EXPECT_EQ(list_->tableView()->numberOfRowsInSection(0), 0);
}

// An unnamed dishfolio keeps its row, with empty text, so the row numbers stay in step with the
// list.
TEST_F(DishfolioList, RowsShowTheNamesInListOrderAndRenamesShowAfterAppearing) {
    auto favorites = addDishfolio("Favorite Foods");
    addDishfolio("");
    addDishfolio("Weekend");
    list_ = showList();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Favorite Foods", "", "Weekend"}));

    favorites->setName("Favorite Meals");
    list_->viewDidAppear(false);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Favorite Meals", "", "Weekend"}));
}

// Each "add dishfolio" segue appends one new unnamed entry and gives the editor that same pointer,
// so a name typed there ends up in the list. With one entry present, two segues fill indices 1 and
// 2.
TEST_F(DishfolioList, AddDishfolioAppendsTheVeryCollectionTheEditorGets) {
    addDishfolio("Favorite Foods");
    list_ = showList();

    auto first = prepare("add dishfolio");
    auto second = prepare("add dishfolio");

    ASSERT_EQ(allDishfolios().size(), 3u);
    EXPECT_EQ(first->dishfolio(), allDishfolios()[1]);
    EXPECT_EQ(second->dishfolio(), allDishfolios()[2]);
    EXPECT_NE(first->dishfolio(), second->dishfolio());
    for (const auto& created : {first->dishfolio(), second->dishfolio()}) {
        EXPECT_EQ(created->name(), "");
        EXPECT_TRUE(created->recipes().empty());
    }
    list_->viewDidAppear(false);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Favorite Foods", "", ""}));
}

// Pointers are compared and not names, because the editor has to change the listed entry and not a
// copy. The size check shows that selecting appends nothing.
TEST_F(DishfolioList, SelectDishfolioHandsOverTheSelectedEntryItself) {
    addDishfolio("A");
    addDishfolio("B");
    auto third = addDishfolio("C");
    list_ = showList();
    list_->tableView()->selectRowAtIndexPath(NSIndexPath{0, 2});

    auto editor = prepare("select dishfolio");

    EXPECT_EQ(editor->dishfolio(), third);
    EXPECT_EQ(allDishfolios().size(), 3u);
}

TEST_F(DishfolioList, SelectDishfolioWithoutAUsableSelectionHandsOverNothing) {
    addDishfolio("A");
    addDishfolio("B");
    addDishfolio("C");
    list_ = showList();
    EXPECT_EQ(prepare("select dishfolio")->dishfolio(), nullptr) << "no row selected";

    // The selected row no longer lies within the list.
    list_->tableView()->selectRowAtIndexPath(NSIndexPath{0, 2});
    // The list shrinks without a reload, so the table still reports row 2 while index 0 is the
    // only one left. The screen has to check the row against the list before using it.
    allDishfolios().resize(1);
    EXPECT_EQ(prepare("select dishfolio")->dishfolio(), nullptr);
    EXPECT_EQ(allDishfolios().size(), 1u);
}

// Identifiers must match exactly: another case, a trailing space, an empty or a missing one does
// nothing. Row 0 is selected so that a loose match would hand over an entry and be noticed.
TEST_F(DishfolioList, OtherSeguesChangeNothing) {
    addDishfolio("A");
    list_ = showList();
    list_->tableView()->selectRowAtIndexPath(NSIndexPath{0, 0});
    for (const auto& identifier : std::vector<std::optional<std::string>>{
             std::nullopt, "", "Add dishfolio", "add dishfolio ", "select recipe"}) {
        EXPECT_EQ(prepare(identifier)->dishfolio(), nullptr) << identifier.value_or("<none>");
    }
    // A destination that is not a collection editor.
    for (const char* identifier : {"add dishfolio", "select dishfolio"}) {
        // The identifiers are right here but the destination can't take a dishfolio. The add
        // branch has to check that before it appends, or the list would grow to 2.
        UIStoryboardSegue segue(identifier, list_, std::make_shared<MyDishfoliosViewController>());
        list_->prepareForSegueSender(segue, nullptr);
    }
    EXPECT_EQ(allDishfolios().size(), 1u);
}

// Rows 0 to 2 each remove one entry and keep the order of the rest; 3 and -1 lie outside the three
// entries and remove none.
TEST_F(DishfolioList, DeletingARowRemovesThatEntryOnly) {
    struct Case {
        long row;
        std::vector<std::string> left;
    };
    for (const auto& c : {Case{0, {"B", "C"}}, Case{1, {"A", "C"}}, Case{2, {"A", "B"}},
                          Case{3, {"A", "B", "C"}}, Case{-1, {"A", "B", "C"}}}) {
        // The global list outlives each pass, so it is emptied and filled again for every case to
        // start from "A", "B", "C".
        allDishfolios().clear();
        addDishfolio("A");
        addDishfolio("B");
        addDishfolio("C");
        list_ = showList();
        commitDelete(c.row);
        std::vector<std::string> names;
        for (const auto& d : allDishfolios()) {
            names.push_back(d->name());
        }
        EXPECT_EQ(names, c.left) << "row " << c.row;
        // There is no viewDidAppear between the commit and this check, so the commit has to update
        // the table as well as the list.
        EXPECT_EQ(rowTexts(), c.left) << "row " << c.row;
    }
}

TEST_F(DishfolioList, CommitsOfOtherStylesChangeNothing) {
    addDishfolio("A");
    list_ = showList();
    commitDelete(0, UITableViewCellEditingStyle::Insert);
    commitDelete(0, UITableViewCellEditingStyle::None);
    EXPECT_EQ(allDishfolios().size(), 1u);
}

TEST_F(DishfolioList, RowsOfferDeletion) {
    addDishfolio("A");
    list_ = showList();
    EXPECT_TRUE(list_->tableView()->canEditRow({0, 0}));
}

TEST_F(DishfolioList, EditButtonTogglesTitleAndEditModeIndependently) {
    list_ = showList();
    auto& table = *list_->tableView();
    auto button = std::make_shared<UIBarButtonItem>("Edit");

    list_->edit(button);
    EXPECT_EQ(button->title(), "Done");
    EXPECT_TRUE(table.isEditing());
    list_->edit(button);
    EXPECT_EQ(button->title(), "Edit");
    EXPECT_FALSE(table.isEditing());

    // The title flips by its own text and the table by its own state. With "Done" set by hand
    // while the table is not editing, one press gives the title "Edit" and turns editing on.
    button->setTitle("Done");
    list_->edit(button);
    EXPECT_EQ(button->title(), "Edit");
    EXPECT_TRUE(table.isEditing());
}

} // namespace
