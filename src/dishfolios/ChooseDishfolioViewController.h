#pragma once

#include "dishfolios/DishfolioPickerViewController.h"

// The add-recipe picker: the picked collection receives the recipe screen's recipe.
class ChooseDishfolioViewController : public DishfolioPickerViewController {
  public:
    ChooseDishfolioViewController() : DishfolioPickerViewController("Choose Dishfolio") {}

    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;
};
