#pragma once

#include "platform/views/NSIndexPath.h"
#include "platform/views/UIView.h"

#include <memory>
#include <optional>
#include <vector>

class UITableView;

// Where Tab and Shift+Tab go: the controls of a window that take keys (text fields, sliders),
// in reading order, top to bottom and leading to trailing. A table's rows come in index path
// order, also those it has not made yet (it makes only the rows on screen): such a row is a
// stop when the table's delegate says it holds a control, and reaching it scrolls it into view,
// which makes it, before its control takes the focus.
enum class FocusHeading { Next, Previous };

struct FocusStop {
    // The control, or null for a row the table has not made.
    std::shared_ptr<UIView> view;
    // The table row the control lies in, if any.
    std::shared_ptr<UITableView> table;
    std::optional<NSIndexPath> row;
};

// Every stop of the window, in order.
std::vector<FocusStop> focusStops(UIWindow& window);

// Moves the focus from the first responder to the next or previous stop, round from the last
// to the first; with no focus in the window, to the first or the last. A control that will not
// take the focus is passed over. Answers whether a control took it.
bool moveKeyboardFocus(UIWindow& window, FocusHeading heading);

// Scrolls the row into view (making it) and focuses its first control, or its last one when
// going backwards. Answers whether one took the focus.
bool focusRow(UITableView& table, const NSIndexPath& path, FocusHeading heading);
