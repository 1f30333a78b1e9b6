#pragma once

#include "platform/views/NSIndexPath.h"
#include "platform/views/UITableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class UITableView;

class UITableViewDataSource {
  public:
    virtual ~UITableViewDataSource() = default;
    virtual long numberOfSectionsInTableView(UITableView&) { return 1; }
    virtual long tableViewNumberOfRowsInSection(UITableView&, long section) = 0;
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                            const NSIndexPath&) = 0;
    virtual std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long) {
        return std::nullopt;
    }
    // Rows offer deletion (edit mode, swipe) only where this says so.
    virtual bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) { return false; }
    virtual void tableViewCommitEditingStyleForRowAtIndexPath(UITableView&,
                                                              UITableViewCellEditingStyle,
                                                              const NSIndexPath&) {}
};

class UITableViewDelegate {
  public:
    virtual ~UITableViewDelegate() = default;
    virtual std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView&,
                                                                         const NSIndexPath& path) {
        return path;
    }
    virtual void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) {}
    // Whether a row the table has not made yet holds a control that Tab stops at, so that
    // keyboard moves scroll to it and make it; rows on screen are looked into instead.
    virtual bool tableViewCanFocusRowAtIndexPath(UITableView&, const NSIndexPath&) { return false; }
};
