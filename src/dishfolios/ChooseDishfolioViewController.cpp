#include "dishfolios/ChooseDishfolioViewController.h"

DF_REGISTER_CLASS(ChooseDishfolioViewController, DishfolioPickerViewController);

void ChooseDishfolioViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    addRecipeToPickedDishfolio(segue);
}
