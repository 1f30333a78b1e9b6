#include "dishfolios/DishfolioPickerViewController.h"

#include "dishfolios/RowEntries.h"
#include "model/Stores.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeViewController.h"

DF_REGISTER_CLASS(DishfolioPickerViewController, UITableViewController).dequeues("cell");

void DishfolioPickerViewController::viewDidAppear(bool animated) {
    UITableViewController::viewDidAppear(animated);
    navigationItem()->setTitle(displayTitle_);
    tableView()->reloadData();
}

long DishfolioPickerViewController::numberOfSectionsInTableView(UITableView&) {
    return 1;
}

long DishfolioPickerViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(allDishfolios().size());
}

std::shared_ptr<UITableViewCell>
DishfolioPickerViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                              const NSIndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    if (auto dishfolio = entryAtRow(allDishfolios(), path.row); cell && dishfolio) {
        cell->textLabel()->setText(dishfolio->name());
        configureRow(*cell, *dishfolio);
    }
    return cell;
}

std::shared_ptr<Dishfolio> DishfolioPickerViewController::pickedDishfolio() {
    return entryAtSelectedRow(*tableView(), allDishfolios());
}

void DishfolioPickerViewController::addRecipeToPickedDishfolio(UIStoryboardSegue& segue) {
    if (segue.identifier() != "unwind") {
        return;
    }
    auto recipeScreen =
        std::dynamic_pointer_cast<RecipeViewController>(segue.destinationViewController());
    auto picked = pickedDishfolio();
    if (!recipeScreen || !recipeScreen->recipe() || !picked) {
        return;
    }
    // No check for a recipe already there: picking the same collection twice adds it twice.
    picked->append(recipeScreen->recipe());
    recipeScreen->setDishfolioStatus(DishfolioStatus::added(std::move(picked)));
}
