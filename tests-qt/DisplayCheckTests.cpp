#include "host-qt/QtHost.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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

// Starts the real program with only the given environment.
ProgramRun runDishfolio(const std::string& environment) {
    // One file per test: ctest runs the tests of this file side by side.
    const std::string errors = ::testing::TempDir() + "dishfolio-display-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                               ".txt";
    const std::string command = "env -i " + environment +
                                " '" DISHFOLIO_BINARY "' </dev/null >/dev/null 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    std::remove(errors.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

TEST(NoDisplay, TheProgramSaysSoInOneLineAndExitsWithStatusOne) {
    const ProgramRun run = runDishfolio("PATH=/usr/bin:/bin");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "dishfolio: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it "
              "in a desktop session, or with: xvfb-run dishfolio\n");
}

TEST(NoDisplay, AnUnreachableDisplayGivesOneLineInsteadOfAnAbort) {
    const ProgramRun run = runDishfolio("PATH=/usr/bin:/bin DISPLAY=:93417");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(run.errors.rfind("dishfolio: cannot open a window", 0), 0U) << run.errors;
    EXPECT_NE(run.errors.find("xvfb-run dishfolio"), std::string::npos);
}
} // namespace
