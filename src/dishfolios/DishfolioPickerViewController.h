#pragma once

#include "ui/DishfolioList.h"

// The list the three collection pickers share, titled with displayTitle once on screen.
class DishfolioPickerViewController : public DishfolioListViewController {
  public:
    const std::string& displayTitle() const { return displayTitle_; }
    void setDisplayTitle(std::string title) { displayTitle_ = std::move(title); }

    void viewDidAppear(bool animated) override;

  protected:
    explicit DishfolioPickerViewController(std::string defaultTitle)
        : displayTitle_(std::move(defaultTitle)) {}

    // The collection of the selected row, while a row-started segue is prepared.
    std::shared_ptr<Dishfolio> pickedDishfolio();
    // On an "unwind" to a recipe screen: appends its recipe to the picked collection and
    // marks the screen's status Added with it. Any other segue changes nothing.
    void addRecipeToPickedDishfolio(UIStoryboardSegue& segue);

  private:
    std::string displayTitle_;
};
