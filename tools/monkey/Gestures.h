#pragma once

#include "MonkeyRandom.h"
#include "platform/views/UIControl.h"
#include "platform/views/UITableView.h"

#include <cstddef>
#include <string>
#include <vector>

// What both monkeys make their events of.

// Above this a field's text is mostly erased rather than typed into, so the cost of each
// keystroke (the text is copied at each one) stays bounded over a long run.
inline constexpr std::size_t kLongText = 1500;

// A number and a point as a driver script writes them.
std::string scriptNumber(CGFloat value);
std::string scriptPoint(CGPoint point);

// Every row of the table (up to 10,000), for a pick among them all, shown or not.
std::vector<NSIndexPath> indexPathsOf(UITableView& table);

// How far the row lies from the table's middle (positive: further down).
CGFloat offsetFromMiddle(UITableView& table, NSIndexPath path);

// A point past the control's edge in a random direction, far enough from its centre that a
// drag there leaves it.
CGPoint pointOffControl(const UIControl& control, MonkeyRandom& random);
