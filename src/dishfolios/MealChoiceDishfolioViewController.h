#pragma once

#include "model/Dishfolio.h"
#include "platform/controllers/UITableViewController.h"

// The last step of filling a meal from a collection: lists the collection's recipes, and a
// tapped one goes back to the meal tile that started the choice.
class MealChoiceDishfolioViewController : public UITableViewController {
  public:
    const std::shared_ptr<Dishfolio>& dishfolio() const { return dishfolio_; }
    void setDishfolio(std::shared_ptr<Dishfolio> dishfolio) { dishfolio_ = std::move(dishfolio); }

    void viewWillAppear(bool animated) override;

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;

    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;

  private:
    std::shared_ptr<Dishfolio> dishfolio_;
};
