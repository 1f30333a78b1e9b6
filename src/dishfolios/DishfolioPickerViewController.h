#pragma once

#include "model/Dishfolio.h"
#include "platform/controllers/UITableViewController.h"

// The table the three collection pickers share: one row per entry of allDishfolios, titled
// with displayTitle once on screen and reloaded every time it is shown.
class DishfolioPickerViewController : public UITableViewController {
  public:
    const std::string& displayTitle() const { return displayTitle_; }
    void setDisplayTitle(std::string title) { displayTitle_ = std::move(title); }

    void viewDidAppear(bool animated) override;

    long numberOfSectionsInTableView(UITableView& table) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;

  protected:
    explicit DishfolioPickerViewController(std::string defaultTitle)
        : displayTitle_(std::move(defaultTitle)) {}

    // Lets a picker adjust a row after its label shows the collection's name.
    virtual void configureRow(UITableViewCell&, const Dishfolio&) {}
    // The collection of the selected row, while a row-started segue is prepared.
    std::shared_ptr<Dishfolio> pickedDishfolio();
    // On an "unwind" to a recipe screen: appends its recipe to the picked collection and
    // marks the screen's status Added with it. Any other segue changes nothing.
    void addRecipeToPickedDishfolio(UIStoryboardSegue& segue);

  private:
    std::string displayTitle_;
};
