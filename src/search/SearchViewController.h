#pragma once

#include "platform/controllers/UIViewController.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UITableView.h"
#include "search/CookingTimeViewCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AddIngredientCell;
class IngredientCell;

// The search screen: keywords in a search bar, a list of ingredients and a longest cooking
// time. It matches nothing itself; it hands the criteria to the results screen on "search".
class SearchViewController : public UIViewController,
                             public UITableViewDataSource,
                             public UITableViewDelegate,
                             public UISearchBarDelegate {
  public:
    // In the order they were added; duplicates and empty names stay like any other.
    const std::vector<std::string>& ingredients() const { return ingredients_; }
    void setIngredients(std::vector<std::string> names) { ingredients_ = std::move(names); }

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    void setTableView(std::shared_ptr<UITableView> table) { tableView_ = std::move(table); }
    // The suggestion list; its Autocompleter serves it and this screen leaves it alone.
    const std::shared_ptr<UITableView>& simpleResultsView() const { return simpleResultsView_; }
    void setSimpleResultsView(std::shared_ptr<UITableView> table) {
        simpleResultsView_ = std::move(table);
    }
    const std::shared_ptr<UISearchBar>& searchBar() const { return searchBar_; }
    void setSearchBar(std::shared_ptr<UISearchBar> bar) { searchBar_ = std::move(bar); }
    const std::shared_ptr<UIView>& frameView() const { return frameView_; }
    void setFrameView(std::shared_ptr<UIView> view) { frameView_ = std::move(view); }
    // The cooking-time row the table configured last; the longest cooking time lives there.
    const std::shared_ptr<CookingTimeViewCell>& cookingTimeCell() const { return cookingTimeCell_; }

    // What "search" hands over as the longest cooking time. Before the table made its
    // cooking-time row, this is what a fresh row would report.
    std::int64_t maxCookingTime() const;

    void viewDidLoad() override;

    long numberOfSectionsInTableView(UITableView& table) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView& table,
                                                                long section) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    // The cooking-time row holds a slider: Tab reaches it also while the row is scrolled away.
    bool tableViewCanFocusRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;

    void searchBarTextDidBeginEditing(UISearchBar& bar) override;
    void searchBarTextDidEndEditing(UISearchBar& bar) override;
    void searchBarCancelButtonClicked(UISearchBar& bar) override;
    void searchBarSearchButtonClicked(UISearchBar& bar) override;

    // The interface file's action; the segue itself does the work.
    void search(const Sender& sender);
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;

  private:
    void configureIngredientRow(IngredientCell& row, long index);
    void configureAddIngredientRow(AddIngredientCell& row);
    void addIngredient(const std::string& name);
    void removeIngredient(long index);
    void reloadTable();

    std::vector<std::string> ingredients_;
    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<UITableView> simpleResultsView_;
    std::shared_ptr<UISearchBar> searchBar_;
    std::shared_ptr<UIView> frameView_;
    std::shared_ptr<CookingTimeViewCell> cookingTimeCell_;
};
