#pragma once

#include "dishfolios/DishfolioPickerViewController.h"

// The shuffle picker: only collections with recipes can be picked, and the pick becomes the
// week screen's shuffle source.
class ShuffleDishfolioViewController : public DishfolioPickerViewController {
  public:
    ShuffleDishfolioViewController() : DishfolioPickerViewController("Shuffle from Dishfolio") {}

    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;

  protected:
    void configureRow(UITableViewCell& cell, const Dishfolio& dishfolio) override;
};
