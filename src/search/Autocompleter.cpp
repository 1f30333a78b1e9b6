/*
 * Fills a table with a fixed number of rows, all dequeued from one prototype, and passes the
 * number of a tapped row to the shared report.
 */
#include "search/Autocompleter.h"

#include "platform/ClassRegistry.h"
#include "search/CellSelectionReport.h"

DF_REGISTER_CLASS(Autocompleter, NSObject).dequeues("cell");

long Autocompleter::tableViewNumberOfRowsInSection(UITableView&, long) {
    return kRowCount;
}

std::shared_ptr<UITableViewCell> Autocompleter::tableViewCellForRowAtIndexPath(UITableView& table,
                                                                               const NSIndexPath&) {
    // The path is ignored because no row differs from another.
    return table.dequeueReusableCellWithIdentifier("cell");
}

void Autocompleter::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    reportSelectedCell(path.row);
}
