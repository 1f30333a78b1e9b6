#pragma once

#include "platform/controllers/UIViewController.h"
#include "platform/views/UITableView.h"

// A screen whose view is a table it serves. A static table from the interface file answers
// with its own cells unless a subclass answers otherwise.
class UITableViewController : public UIViewController,
                              public UITableViewDataSource,
                              public UITableViewDelegate {
  public:
    std::shared_ptr<UITableView> tableView();
    void setTableView(std::shared_ptr<UITableView> table);

    void loadView() override;

    long numberOfSectionsInTableView(UITableView& table) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
};
