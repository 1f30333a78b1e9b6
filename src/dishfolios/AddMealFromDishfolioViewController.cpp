#include "dishfolios/AddMealFromDishfolioViewController.h"

#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "platform/storyboard/UIStoryboardSegue.h"

DF_REGISTER_CLASS(AddMealFromDishfolioViewController, DishfolioPickerViewController);

void AddMealFromDishfolioViewController::prepareForSegueSender(UIStoryboardSegue& segue,
                                                               const Sender&) {
    if (segue.identifier() != "select dishfolio") {
        addRecipeToPickedDishfolio(segue);
        return;
    }
    auto choice = std::dynamic_pointer_cast<MealChoiceDishfolioViewController>(
        segue.destinationViewController());
    auto picked = pickedDishfolio();
    if (choice && picked) {
        choice->setDishfolio(std::move(picked));
    }
}
