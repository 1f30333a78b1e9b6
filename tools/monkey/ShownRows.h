#pragma once

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/views/UITableView.h"

#include <memory>
#include <string>
#include <vector>

// A row of a list as a person sees it, read from the platform's accessibility description:
// which row it is, the texts it shows in reading order, and its controls.
struct ShownRow {
    NSIndexPath path;
    std::shared_ptr<UITableViewCell> cell;
    std::vector<std::string> texts;
    std::vector<std::pair<std::shared_ptr<UIView>, AccessibilityDescription>> controls;
};

// The rows of the table that show some of themselves, top to bottom (a row's own description
// is left to those who need it: it reads the row's elements again).
std::vector<ShownRow> shownRows(const UITableView& table);

// The texts a person reads in a view (a label, or a row or bar's labels), in reading order.
std::vector<std::string> shownTexts(const UIView& view);

// The texts that are not empty, in their order: what a row of those texts shows.
std::vector<std::string> nonEmpty(std::vector<std::string> texts);

// A list of texts as a report quotes it.
std::string quotedList(const std::vector<std::string>& texts);
