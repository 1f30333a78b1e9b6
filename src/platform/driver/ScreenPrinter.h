#pragma once

#include "platform/application/UIApplication.h"
#include "platform/views/UITableView.h"

#include <string>

// The screen as text (docs/driver.md, "The screen print"): first a line for each navigation
// bar, tab bar and alert on screen, then every window's shown views, one per line, indented
// two spaces per level of nesting.
class ScreenPrinter {
  public:
    static std::string print(const UIApplication& app);
    // The same screen as one line of JSON (docs/driver-print.schema.json): the bars and alerts,
    // then every window's tree of shown views, each with the fields its print line shows.
    static std::string printJson(const UIApplication& app);
    // Every row of the table, not only those on screen: a line for the table, then each
    // section's header and its rows, each row with what it holds. The table is scrolled to
    // each row in turn, as a person would, and put back where it was.
    static std::string printTable(UIApplication& app, UITableView& table);
};
