#pragma once

#include "ui/DishfolioList.h"

// Lists every collection of allDishfolios, deletes them, and opens one (or a new, unnamed
// one) in the collection editor. Keeps no state: every answer reads the global list.
class MyDishfoliosViewController : public DishfolioListViewController {
  public:
    bool tableViewCanEditRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                      UITableViewCellEditingStyle style,
                                                      const NSIndexPath& path) override;

    void edit(const Sender& sender);
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;
};
