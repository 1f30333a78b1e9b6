#pragma once

#include "platform/controllers/UITableViewController.h"

// Lists every collection of allDishfolios, deletes them, and opens one (or a new, unnamed
// one) in the collection editor. Keeps no state: every answer reads the global list.
class MyDishfoliosViewController : public UITableViewController {
  public:
    void viewDidAppear(bool animated) override;

    long numberOfSectionsInTableView(UITableView& table) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                      UITableViewCellEditingStyle style,
                                                      const NSIndexPath& path) override;

    void edit(const Sender& sender);
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;
};
