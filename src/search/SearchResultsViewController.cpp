/*
 * Shows the recipes that match the current criteria as table rows and opens the one selected. The
 * setters change the criteria held in the memoized matches, and each read passes the current
 * catalogue to them. A selection travels through selectedRecipe_ from the tapped row to the segue
 * that opens the recipe screen.
 */
#include "search/SearchResultsViewController.h"

#include "model/Stores.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeViewController.h"
#include "ui/RecipeRow.h"

DF_REGISTER_CLASS(SearchResultsViewController, UITableViewController).dequeues("cell");

void SearchResultsViewController::setKeywords(std::string keywords) {
    // Each setter copies the whole criteria, changes one field and hands them back, so the other
    // two fields keep their values.
    SearchCriteria criteria = matches_.criteria();
    criteria.keywords = std::move(keywords);
    matches_.setCriteria(std::move(criteria));
}

void SearchResultsViewController::setMaxCookingTime(std::int64_t minutes) {
    SearchCriteria criteria = matches_.criteria();
    criteria.maxCookingTime = minutes;
    matches_.setCriteria(std::move(criteria));
}

void SearchResultsViewController::setIngredients(std::vector<std::string> names) {
    SearchCriteria criteria = matches_.criteria();
    criteria.ingredients = std::move(names);
    matches_.setCriteria(std::move(criteria));
}

std::vector<std::shared_ptr<Recipe>> SearchResultsViewController::results() const {
    return matches_.all(allRecipes());
}

std::shared_ptr<Recipe> SearchResultsViewController::resultAt(long row) const {
    // Negative rows are caught before the cast, which would turn -1 into a huge unsigned position.
    return row < 0 ? nullptr : matches_.at(allRecipes(), static_cast<std::size_t>(row));
}

void SearchResultsViewController::viewWillAppear(bool animated) {
    UITableViewController::viewWillAppear(animated);
    if (auto table = tableView()) {
        // The setters do not reload the table, so rows are brought up to date each time the screen
        // is about to appear.
        table->reloadData();
    }
}

long SearchResultsViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(matches_.count(allRecipes()));
}

std::shared_ptr<UITableViewCell>
SearchResultsViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                            const NSIndexPath& path) {
    // The shared pointer returned by resultAt lives until the end of this statement, so the raw
    // pointer is valid throughout the call.
    return dequeueRecipeRow(table, resultAt(path.row).get());
}

void SearchResultsViewController::tableViewDidSelectRowAtIndexPath(UITableView&,
                                                                   const NSIndexPath& path) {
    auto recipe = resultAt(path.row);
    if (!recipe) {
        return;
    }
    // Must be stored before the segue is performed, because prepareForSegueSender reads it.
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
