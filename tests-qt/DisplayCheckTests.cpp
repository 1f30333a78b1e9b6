#include "host-qt/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {
struct DisplayCase {
    const char* name;
    std::map<std::string, std::string> environment;
    bool refused;
};
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplay, RefusesOnlyWhenNoDisplayAndNoPlatformIsNamed) {
    const auto reason = missingDisplayReason(GetParam().environment);
    EXPECT_EQ(reason.has_value(), GetParam().refused);
    if (reason) {
        EXPECT_EQ(reason->find('\n'), std::string::npos);
        EXPECT_NE(reason->find("xvfb-run dishfolio"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplay,
    ::testing::Values(DisplayCase{"Nothing", {{"HOME", "/root"}}, true},
                      DisplayCase{"EmptyValues", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
                      DisplayCase{"X", {{"DISPLAY", ":0"}}, false},
                      DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
                      DisplayCase{"OffscreenPlatform", {{"QT_QPA_PLATFORM", "offscreen"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProgramRun {
    int status;
    std::string errors;
};

// Runs the shell command on a terminal of its own that types "quit" (without echo), and gives
// everything the terminal showed.
ProgramRun runOnTerminal(const std::string& command) {
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        return {-1, "no terminal could be opened"};
    }
    termios modes{};
    tcgetattr(terminal, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(terminal, TCSANOW, &modes);
    const std::string typed = "quit\n";
    [[maybe_unused]] const auto written = write(terminal, typed.data(), typed.size());
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    std::erase(shown, '\r');
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), shown};
}

// Runs the shell command with only the given environment and collects its standard error; on a
// terminal, everything the terminal shows.
ProgramRun runWith(const std::string& environment, const std::string& command,
                   bool onTerminal = false) {
    const std::string program = "env -i " + environment + " " + command;
    if (onTerminal) {
        return runOnTerminal(program + " 2>&1");
    }
    // One file per process: ctest runs the tests of this file side by side, and other builds'
    // suites may run at the same time.
    const std::string errors =
        ::testing::TempDir() + "dishfolio-display-" + std::to_string(::getpid()) + ".txt";
    const int status = std::system((program + " </dev/null >/dev/null 2>'" + errors + "'").c_str());
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    std::remove(errors.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

const std::string kProgram = "'" DISHFOLIO_BINARY "'";
const std::string kNoDisplay = "dishfolio: no display found (DISPLAY and WAYLAND_DISPLAY are "
                               "unset); run it in a desktop session, or with: xvfb-run dishfolio\n";
const std::string kUnreachable = "dishfolio: cannot reach the display :93417 that DISPLAY names\n";

TEST(NoDisplay, TheProgramSaysSoInOneLineAndExitsWithStatusOne) {
    const ProgramRun run = runWith("PATH=/usr/bin:/bin", kProgram);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, kNoDisplay);
}

TEST(NoDisplay, AnUnreachableDisplayIsNamedInOneLineInsteadOfAnAbort) {
    const ProgramRun run = runWith("PATH=/usr/bin:/bin DISPLAY=:93417", kProgram);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, kUnreachable);
}

// The start command after its build: the window, or on a terminal without a display the app as
// text, or one line saying why neither.
TEST(StartCommand, ChoosesByDisplayAndTerminal) {
    const std::string launch = "sh '" DISHFOLIO_SOURCE_DIR "/scripts/launch.sh' '" +
                               std::filesystem::path(DISHFOLIO_BINARY).parent_path().string() + "'";
    const struct {
        const char* name;
        std::string environment;
        bool onTerminal;
        int status;
        std::string shownFirst;
    } cases[] = {
        {"terminal, no display", "PATH=/usr/bin:/bin", true, 0,
         "No display here, so Dishfolio runs as text in its driver (help lists the commands); for "
         "the window, start it in a desktop session.\n"},
        {"no terminal, no display", "PATH=/usr/bin:/bin", false, 1, kNoDisplay},
        {"terminal, unreachable display", "PATH=/usr/bin:/bin DISPLAY=:93417", true, 1,
         kUnreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runWith(c.environment, launch, c.onTerminal);
        EXPECT_EQ(run.status, c.status) << run.errors;
        EXPECT_EQ(run.errors.substr(0, c.shownFirst.size()), c.shownFirst);
        if (c.status == 0) {
            EXPECT_NE(run.errors.find("dishfolio-driver: one command per line"), std::string::npos)
                << run.errors;
        } else {
            EXPECT_EQ(run.errors.size(), c.shownFirst.size()) << run.errors;
        }
    }
}

// What Qt says when it cannot start, as it says it, and the line we make of it.
TEST(WindowFailure, OneLineFromWhatQtSaid) {
    const std::string kGaveUp = "This application failed to start because no Qt platform plugin "
                                "could be initialized. Reinstalling the application may fix this "
                                "problem.\n\nAvailable platform plugins are: offscreen, xcb.";
    const struct {
        std::vector<std::string> said;
        std::string line;
    } cases[] = {
        {{"could not connect to display :7",
          "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
          kGaveUp},
         "dishfolio: cannot reach the display :7 that DISPLAY names"},
        {{"Could not find the Qt platform plugin \"wayland\" in \"\"",
          "could not connect to display ", kGaveUp},
         "dishfolio: cannot open a window (Could not find the Qt platform plugin \"wayland\" in "
         "\"\")"},
        {{}, "dishfolio: cannot open a window"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowFailureReason(c.said), c.line);
    }
}
} // namespace
