/*
 * Checks the list of suggestions that belongs to the search screen, which shows fixed rows
 * whatever is in the search bar. The fixture first lets the base class build the screen, then
 * gives the list a cell prototype, shows it and reloads it. Tests fetch cells through the laid-out
 * list and tap them there.
 */
#include "SearchScreenFixture.h"

namespace {

class SuggestionList : public SearchScreenFixture {
  protected:
    void SetUp() override {
        SearchScreenFixture::SetUp();
        auto& list = *screen_->simpleResultsView();
        // The screen's loadView registers no prototype for this list, so one is supplied before
        // the reload asks for cells.
        list.registerPrototype("cell", [] {
            auto cell = std::make_shared<UITableViewCell>();
            cell->textLabel()->setText("prototype");
            return cell;
        });
        list.setHidden(false);
        // Tall enough that the last row, 19, is laid out and can be fetched without scrolling.
        list.setFrame(CGRectMake(0, 44, 320, 2000));
        list.reloadData();
        layout();
    }
    UITableView& list() { return *screen_->simpleResultsView(); }
    std::shared_ptr<UITableViewCell> suggestion(long row) {
        layout();
        list().layoutIfNeeded();
        return list().cellForRowAtIndexPath({0, row});
    }
};

TEST_F(SuggestionList, HasOneSectionWithoutHeaderAndTwentyRowsWhateverIsTyped) {
    for (const std::string typed : {"", "egg", "a much longer phrase"}) {
        screen_->searchBar()->setText(typed);
        list().reloadData();
        EXPECT_EQ(list().numberOfSections(), 1);
        EXPECT_EQ(list().headerTitle(0), std::nullopt);
        EXPECT_EQ(list().numberOfRowsInSection(0), 20);
    }
}

TEST_F(SuggestionList, RowsShowOnlyWhatTheirPrototypeShows) {
    auto last = suggestion(19);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->reuseIdentifier(), "cell");
    EXPECT_EQ(last->textLabel()->text(), "prototype");
}

TEST_F(SuggestionList, TappingARowReportsItAndChangesNothingElse) {
    screen_->searchBar()->setText("soup");
    addIngredient("egg");
    for (long row : {0L, 19L}) {
        testing::internal::CaptureStdout();
        // The report goes to standard output, so the tap runs between starting and reading the
        // capture.
        list().userTappedCell(*suggestion(row));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "You selected cell #" + std::to_string(row) + "!\n");
    }
    EXPECT_EQ(screen_->searchBar()->text(), "soup");
    EXPECT_EQ(screen_->ingredients(), std::vector<std::string>{"egg"});
    EXPECT_EQ(list().numberOfRowsInSection(0), 20);
}

} // namespace
