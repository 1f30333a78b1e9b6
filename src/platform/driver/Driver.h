#pragma once

#include "platform/driver/CommandExecutor.h"

#include <iosfwd>
#include <string>
#include <string_view>

struct DriverOptions {
    // A person at a terminal: a help line, the screen after each command, and errors that do
    // not stop the session.
    bool interactive = false;
    DriverHooks hooks;
    // The program's name, for the line that greets a person at a terminal.
    std::string programName = "driver";
};

// Runs a script of user actions on the application, line by line (docs/driver.md). Everything
// it says goes to `out` (standard error in the driver program); standard output stays the
// app's own, and is flushed before the driver writes so that the two keep their order.
class Driver {
  public:
    static constexpr int kSuccess = 0;
    static constexpr int kStepFailed = 1;
    static constexpr int kUnreadableLine = 2;

    enum class LineResult { Done, Failed, Unreadable, Quit };

    Driver(UIApplication& app, std::ostream& out, DriverOptions options = {});

    // Runs the whole script and answers the exit status: 0 when every line ran, 1 when a step
    // could not be done, 2 when a line could not be read (both stop the script, unless
    // interactive).
    int run(std::istream& script);
    // Runs the next line of a script; for hosts that feed lines from their own event loop.
    LineResult runLine(std::string_view line);

  private:
    void say(std::string_view text);

    UIApplication& app_;
    std::ostream& out_;
    DriverOptions options_;
    CommandExecutor executor_;
    long lineNumber_ = 0;
};
