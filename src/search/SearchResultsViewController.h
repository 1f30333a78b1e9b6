#pragma once

#include "model/Recipe.h"
#include "platform/controllers/UITableViewController.h"
#include "search/MemoizedMatches.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Lists the recipes of the catalogue that match the criteria handed over by the search
// screen. Every answer is the matching rule's over the catalogue as it is now; the matches are
// walked for once and kept until the criteria, the catalogue or a recipe change.
class SearchResultsViewController : public UITableViewController {
  public:
    const std::string& keywords() const { return matches_.criteria().keywords; }
    void setKeywords(std::string keywords);
    // 0 or less means any cooking time.
    std::int64_t maxCookingTime() const { return matches_.criteria().maxCookingTime; }
    void setMaxCookingTime(std::int64_t minutes);
    const std::vector<std::string>& ingredients() const { return matches_.criteria().ingredients; }
    void setIngredients(std::vector<std::string> names);

    // The matching recipes of allRecipes(), in catalogue order.
    std::vector<std::shared_ptr<Recipe>> results() const;

    void viewWillAppear(bool animated) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;

  private:
    // The result at a row; absent past the end.
    std::shared_ptr<Recipe> resultAt(long row) const;

    // Reading the results keeps what it found, so even the const reads may fill it.
    mutable MemoizedMatches matches_;
    std::shared_ptr<Recipe> selectedRecipe_;
};
