#pragma once

#include "dishfolios/DishfolioPickerViewController.h"

// The add-meal picker: a meal tile opens it, and the picked collection opens on the meal
// choice screen.
class AddMealFromDishfolioViewController : public DishfolioPickerViewController {
  public:
    AddMealFromDishfolioViewController() : DishfolioPickerViewController("Choose Dishfolio") {}

    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;
};
