#pragma once

#include "model/Recipe.h"
#include "platform/controllers/UITableViewController.h"
#include "search/RecipeMatching.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Lists the recipes of the catalogue that match the criteria handed over by the search
// screen. Nothing is cached: every answer runs the matching rule over the catalogue as it is.
class SearchResultsViewController : public UITableViewController {
  public:
    const std::string& keywords() const { return criteria_.keywords; }
    void setKeywords(std::string keywords) { criteria_.keywords = std::move(keywords); }
    // 0 or less means any cooking time.
    std::int64_t maxCookingTime() const { return criteria_.maxCookingTime; }
    void setMaxCookingTime(std::int64_t minutes) { criteria_.maxCookingTime = minutes; }
    const std::vector<std::string>& ingredients() const { return criteria_.ingredients; }
    void setIngredients(std::vector<std::string> names) {
        criteria_.ingredients = std::move(names);
    }

    // The matching recipes of allRecipes(), in catalogue order, computed on every call.
    std::vector<std::shared_ptr<Recipe>> results() const;

    void viewWillAppear(bool animated) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;

  private:
    // The result at a row, reading the result only as far as that row; absent past the end.
    std::shared_ptr<Recipe> resultAt(long row) const;

    SearchCriteria criteria_;
    std::shared_ptr<Recipe> selectedRecipe_;
};
