#include "dishfolios/MealChoiceDishfolioViewController.h"

#include "platform/storyboard/UIStoryboardSegue.h"
#include "ui/RecipeRow.h"
#include "ui/RowEntries.h"
#include "week/MealViewController.h"

DF_REGISTER_CLASS(MealChoiceDishfolioViewController, UITableViewController).dequeues("cell");

void MealChoiceDishfolioViewController::viewWillAppear(bool animated) {
    UITableViewController::viewWillAppear(animated);
    if (dishfolio_) {
        setTitle(dishfolio_->name());
        navigationItem()->setTitle(dishfolio_->name());
    }
    tableView()->reloadData();
}

long MealChoiceDishfolioViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return dishfolio_ ? static_cast<long>(dishfolio_->recipes().size()) : 0;
}

std::shared_ptr<UITableViewCell>
MealChoiceDishfolioViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                                  const NSIndexPath& path) {
    return dequeueRecipeRow(table, dishfolio_ ? entryAtRow(dishfolio_->recipes(), path.row).get()
                                              : nullptr);
}

void MealChoiceDishfolioViewController::tableViewDidSelectRowAtIndexPath(UITableView&,
                                                                         const NSIndexPath&) {
    // The row is read back from the selection while the segue is prepared.
    performSegueWithIdentifierSender("unwind and add meal", nullptr);
}

void MealChoiceDishfolioViewController::prepareForSegueSender(UIStoryboardSegue& segue,
                                                              const Sender&) {
    if (segue.identifier() != "unwind and add meal" || !dishfolio_) {
        return;
    }
    auto tile = std::dynamic_pointer_cast<MealViewController>(segue.destinationViewController());
    auto recipe = entryAtSelectedRow(*tableView(), dishfolio_->recipes());
    if (!tile || !recipe) {
        return;
    }
    // The tile's unwind action then writes it into the plan.
    tile->setRecipe(recipe);
}
