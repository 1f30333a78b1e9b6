#include "dishfolios/DishfolioPickerViewController.h"

#include "model/Stores.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeViewController.h"
#include "ui/RowEntries.h"

DF_REGISTER_CLASS(DishfolioPickerViewController, DishfolioListViewController);

void DishfolioPickerViewController::viewDidAppear(bool animated) {
    DishfolioListViewController::viewDidAppear(animated);
    navigationItem()->setTitle(displayTitle_);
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
