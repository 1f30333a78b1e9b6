#pragma once

#include "platform/NSObject.h"
#include "platform/views/UITableView.h"

// Serves the suggestion list of the search screen: twenty rows as their prototype shows them.
// It holds no data; the interface file makes it and attaches it to its table.
class Autocompleter : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
  public:
    static constexpr long kRowCount = 20;

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
};
