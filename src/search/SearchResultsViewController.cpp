#include "search/SearchResultsViewController.h"

#include "model/Stores.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeViewController.h"
#include "ui/RecipeRow.h"

DF_REGISTER_CLASS(SearchResultsViewController, UITableViewController).dequeues("cell");

std::vector<std::shared_ptr<Recipe>> SearchResultsViewController::results() const {
    return matchingRecipes(allRecipes(), criteria_);
}

std::shared_ptr<Recipe> SearchResultsViewController::resultAt(long row) const {
    if (row < 0) {
        return nullptr;
    }
    const auto found = matchingRecipes(allRecipes(), criteria_, static_cast<std::size_t>(row) + 1);
    return static_cast<std::size_t>(row) < found.size() ? found[static_cast<std::size_t>(row)]
                                                        : nullptr;
}

void SearchResultsViewController::viewWillAppear(bool animated) {
    UITableViewController::viewWillAppear(animated);
    if (auto table = tableView()) {
        table->reloadData();
    }
}

long SearchResultsViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(countMatchingRecipes(allRecipes(), criteria_));
}

std::shared_ptr<UITableViewCell>
SearchResultsViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                            const NSIndexPath& path) {
    return dequeueRecipeRow(table, resultAt(path.row).get());
}

void SearchResultsViewController::tableViewDidSelectRowAtIndexPath(UITableView&,
                                                                   const NSIndexPath& path) {
    auto recipe = resultAt(path.row);
    if (!recipe) {
        return;
    }
    selectedRecipe_ = std::move(recipe);
    performSegueWithIdentifierSender("select result", sharedAs<NSObject>());
}

void SearchResultsViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    if (segue.identifier() != "select result") {
        return;
    }
    if (auto recipeScreen =
            std::dynamic_pointer_cast<RecipeViewController>(segue.destinationViewController())) {
        recipeScreen->setRecipe(selectedRecipe_);
    }
}
