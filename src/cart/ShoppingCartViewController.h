#pragma once

#include "platform/controllers/UITableViewController.h"

class ShoppingCartViewController : public UITableViewController {
  public:
    void viewDidAppear(bool animated) override;

    long numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView&,
                                                                 const NSIndexPath& path) override {
        return path;
    }
    bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                      UITableViewCellEditingStyle style,
                                                      const NSIndexPath& path) override;

    void edit(const Sender& sender);
    void checkoutAction(const Sender& sender);
};
