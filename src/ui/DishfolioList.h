#pragma once

#include "model/Dishfolio.h"
#include "platform/controllers/UITableViewController.h"

// The list that the collections screen and the collection pickers share: one row per entry of
// allDishfolios, titled with its name, reloaded every time the list is shown.
class DishfolioListViewController : public UITableViewController {
  public:
    void viewDidAppear(bool animated) override;

    long numberOfSectionsInTableView(UITableView& table) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;

  protected:
    DishfolioListViewController() = default;

    // Lets a screen adjust a row after its label shows the collection's name.
    virtual void configureRow(UITableViewCell&, const Dishfolio&) {}
};
