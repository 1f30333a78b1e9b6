#pragma once

#include <optional>
#include <string>
#include <vector>

// What the window app's command line asks for. It is read before Qt starts, since Qt needs a
// display before it would let the app print its usage or version.
struct CommandLine {
    enum class Action { Run, PrintAndExit, Refuse };

    Action action = Action::Run;
    // The usage or the version for PrintAndExit; the one line that says what is wrong for Refuse.
    std::string message;
    std::optional<std::string> script;
    // Named with Qt's own -platform option: no display needs to be named then.
    bool choosesPlatform = false;

    // The status a usage error exits with.
    static constexpr int kUsageError = 2;
};

// Reads the arguments after the program's name. Qt's own options (-platform NAME, -style NAME,
// -reverse, ...) are accepted and left for Qt.
CommandLine readCommandLine(const std::vector<std::string>& arguments);
