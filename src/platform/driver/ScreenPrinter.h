#pragma once

#include "platform/application/UIApplication.h"

#include <string>

// The screen as text (docs/driver.md, "The screen print"): first a line for each navigation
// bar, tab bar and alert on screen, then every window's shown views, one per line, indented
// two spaces per level of nesting.
class ScreenPrinter {
  public:
    static std::string print(const UIApplication& app);
};
