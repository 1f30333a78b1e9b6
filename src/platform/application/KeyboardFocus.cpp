/*
 * Moves the keyboard focus by listing the window's stops afresh and trying them in turn from the
 * current one. collect walks the views and hands tables to collectRows, which adds stops without a
 * view for rows not yet made. focusStop focuses a control directly if it is still in a window, and
 * otherwise goes through focusRow, which brings the row in and searches its cell. Layout must be
 * current before the walk, because the order comes from the frames.
 */
#include "platform/application/KeyboardFocus.h"

#include "platform/accessibility/AccessibleTree.h"
#include "platform/accessibility/ReadingOrder.h"
#include "platform/application/UIWindow.h"
#include "platform/views/UITableView.h"

#include <algorithm>

namespace {
// The table row being walked, handed down so that a control deep in a cell still knows its row.
// Both fields are empty outside tables.
struct RowPlace {
    std::shared_ptr<UITableView> table;
    std::optional<NSIndexPath> row;
};

bool takesTouches(const UIView& view) {
    return !view.isHidden() && view.alpha() >= 0.01 && view.isUserInteractionEnabled();
}

// Declared ahead because collect and collectRows call each other.
void collect(const std::shared_ptr<UIView>& view, const RowPlace& place,
             std::vector<FocusStop>& stops);

void collectRows(const std::shared_ptr<UITableView>& table, std::vector<FocusStop>& stops) {
    const auto delegate = table->delegate();
    for (long s = 0; s < table->numberOfSections(); ++s) {
        for (long r = 0; r < table->numberOfRowsInSection(s); ++r) {
            const NSIndexPath path{s, r};
            if (auto cell = table->cellForRowAtIndexPath(path)) {
                // A made cell is searched itself and can give no stop, one or several; the
                // delegate is asked only about rows without a cell.
                collect(cell, {table, path}, stops);
            } else if (delegate && delegate->tableViewCanFocusRowAtIndexPath(*table, path)) {
                stops.push_back({nullptr, table, path});
            }
        }
    }
}

void collect(const std::shared_ptr<UIView>& view, const RowPlace& place,
             std::vector<FocusStop>& stops) {
    // Leaves out everything under the view as well.
    if (!takesTouches(*view)) {
        return;
    }
    // A view that can be focused is one stop; its subviews are not searched.
    if (view->canBecomeFocused()) {
        stops.push_back({view, place.table, place.row});
        return;
    }
    if (auto table = std::dynamic_pointer_cast<UITableView>(view)) {
        // Rows come from index paths rather than subviews, which would miss the rows not made yet.
        collectRows(table, stops);
        return;
    }
    const auto& subviews = view->subviews();
    std::vector<CGRect> frames;
    frames.reserve(subviews.size());
    for (const auto& sub : subviews) {
        // Siblings share their parent's coordinates, so their frames compare without conversion.
        frames.push_back(sub->frame());
    }
    for (std::size_t i : readingOrder(frames)) {
        collect(subviews[i], place, stops);
    }
}

bool focusView(UIView& view) {
    revealInScrollViews(view);
    return view.window() && view.becomeFirstResponder();
}

bool focusStop(const FocusStop& stop, FocusHeading heading) {
    if (stop.view && stop.view->window()) {
        return focusView(*stop.view);
    }
    // Not made yet, or recycled while an earlier stop scrolled the table.
    return stop.table && stop.row && stop.table->window() &&
           focusRow(*stop.table, *stop.row, heading);
}
} // namespace

std::vector<FocusStop> focusStops(UIWindow& window) {
    std::vector<FocusStop> stops;
    collect(window.sharedAs<UIView>(), {}, stops);
    return stops;
}

bool moveKeyboardFocus(UIWindow& window, FocusHeading heading) {
    window.layoutIfNeeded();
    const auto stops = focusStops(window);
    const auto count = static_cast<long>(stops.size());
    const auto focused = UIResponder::currentFirstResponder();
    const auto at = std::find_if(stops.begin(), stops.end(), [&](const FocusStop& stop) {
        // The null test matters when nothing has the focus: a row not yet made would otherwise
        // match, null being equal to null.
        return stop.view && stop.view == focused;
    });
    // Starts just outside the list when no stop has the focus, so the first step lands on index 0
    // going forwards and on the last one going backwards.
    const long from = at == stops.end() ? (heading == FocusHeading::Next ? -1 : count)
                                        : static_cast<long>(at - stops.begin());
    const long step = heading == FocusHeading::Next ? 1 : -1;
    for (long tried = 1; tried <= count; ++tried) {
        // The remainder of a negative number is negative, hence the added count: going back from 0
        // among 5 stops gives -1, then 4. The loop tries each stop at most once, a focused one
        // last, and with no stops it does not run, so nothing is divided by zero.
        const long i = ((from + step * tried) % count + count) % count;
        if (focusStop(stops[static_cast<std::size_t>(i)], heading)) {
            return true;
        }
    }
    return false;
}

bool focusRow(UITableView& table, const NSIndexPath& path, FocusHeading heading) {
    if (!table.isValidIndexPath(path)) {
        return false;
    }
    // The order counts: scrolling brings the row into the visible part, layout makes its cell, and
    // only then can the cell be asked for.
    table.scrollRectToVisible(table.rectForRowAtIndexPath(path));
    table.layoutIfNeeded();
    auto cell = table.cellForRowAtIndexPath(path);
    if (!cell) {
        return false;
    }
    std::vector<FocusStop> inside;
    collect(cell, {table.sharedAs<UITableView>(), path}, inside);
    if (heading == FocusHeading::Previous) {
        std::reverse(inside.begin(), inside.end());
    }
    // Stops at the first control that takes the focus, so the order of the list decides which one
    // gets it.
    return std::any_of(inside.begin(), inside.end(),
                       [](const FocusStop& stop) { return focusView(*stop.view); });
}
