/*
 * Shows the dishfolios as a table of one section, asking allDishfolios() again for the row count
 * and for each cell, so the controller keeps no list of its own.
 */
#include "ui/DishfolioList.h"

#include "model/Stores.h"
#include "ui/RowEntries.h"

DF_REGISTER_CLASS(DishfolioListViewController, UITableViewController).dequeues("cell");

void DishfolioListViewController::viewDidAppear(bool animated) {
    UITableViewController::viewDidAppear(animated);
    // Rows are filled only when the table asks, so changes made while another screen was in front
    // show after this.
    tableView()->reloadData();
}

long DishfolioListViewController::numberOfSectionsInTableView(UITableView&) {
    return 1;
}

long DishfolioListViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(allDishfolios().size());
}

std::shared_ptr<UITableViewCell>
DishfolioListViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                            const NSIndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    // With no entry for the row, the cell is returned just as it was dequeued.
    if (auto dishfolio = entryAtRow(allDishfolios(), path.row); cell && dishfolio) {
        cell->textLabel()->setText(dishfolio->name());
        configureRow(*cell, *dishfolio);
    }
    return cell;
}
