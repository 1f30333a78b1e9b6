/*
 * Runs window scripts through the real program and judges them by what it leaves behind: its exit
 * status, its error text and the screenshots it saves. The fixture gives each test an empty
 * scratch folder, and runScript writes the script there and starts the program in it, so relative
 * screenshot names land in that folder too.
 */
#include "host-qt/WindowScript.h"
#include "support/CommaLocale.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the real `dishfolio --script` offscreen in a scratch folder; answers its exit status.
int runScript(const fs::path& dir, const std::string& script, const std::string& environment = {}) {
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program starts.
    std::ofstream(dir / "script") << script;
    // The environment text is placed before the command as shell assignments, such as LC_ALL=name,
    // and holds for this one run only.
    const std::string command = "cd '" + dir.string() + "' && " + environment +
                                " QT_QPA_PLATFORM=offscreen '" DISHFOLIO_BINARY
                                "' --script script >out 2>err";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WindowScriptRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() / ("dishfolio-window-script-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // Runs after a failed assertion as well, so the next test in this process, which gets the same
    // folder name, starts without old files.
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WindowScriptRun, SavesTheWindowAsPaintedAfterEachStep) {
    ASSERT_EQ(runScript(dir_, "screenshot week.png\ntab Cart\nscreenshot cart.png\n"), 0);
    for (const char* name : {"week.png", "cart.png"}) {
        const QImage shot(QString::fromStdString((dir_ / name).string()));
        ASSERT_FALSE(shot.isNull()) << name;
        // Positions below are in points and are multiplied by this to get pixels: at a ratio of 2
        // the width of 375 becomes 750 and the point (20, 50) the pixel (40, 100).
        const double scale = shot.devicePixelRatio();
        EXPECT_EQ(shot.width(), static_cast<int>(375 * scale)) << name;
        // The navigation bar's colour under the title, and the tab bar's at the bottom.
        EXPECT_EQ(shot.pixelColor(static_cast<int>(20 * scale), static_cast<int>(50 * scale)),
                  QColor(245, 81, 108))
            << name;
        EXPECT_EQ(shot.pixelColor(static_cast<int>(5 * scale), shot.height() - 3),
                  QColor(252, 98, 119))
            << name;
    }
}

TEST_F(WindowScriptRun, MoneyReadsWithAPointUnderACommaLocale) {
    // The window takes the user's locale at start-up, as Qt does; the texts must not follow it.
    const CommaLocale comma;
    if (!comma.name()) {
        GTEST_SKIP() << CommaLocale::kMissing;
    }
    // The amounts add up: 100.00 + 8.75 + 6.00 = 114.75.
    const std::string script = "tab Cart\ntap Checkout\n"
                               "expect \"$100.00\" in Subtotal\nexpect \"$8.75\" in Tax\n"
                               "expect \"$6.00\" in \"Delivery Fee\"\n"
                               "expect \"$114.75\" in Total\n";
    // LC_ALL overrides the other locale variables, so the user's own settings cannot change the
    // outcome.
    EXPECT_EQ(runScript(dir_, script, "LC_ALL=" + *comma.name()), 0) << readAll(dir_ / "err");
}

TEST_F(WindowScriptRun, EndsWithTheDriversStatus) {
    EXPECT_EQ(runScript(dir_, "tab Week\n"), 0);
    // The failing tap ends the script with 1 before the screenshot step, which is why never.png
    // must not exist. An unknown command gives 2, and a screenshot that cannot be written gives 1
    // like the tap.
    EXPECT_EQ(runScript(dir_, "tap \"No such button\"\nscreenshot never.png\n"), 1);
    EXPECT_FALSE(fs::exists(dir_ / "never.png"));
    EXPECT_EQ(runScript(dir_, "frobnicate\n"), 2);
    EXPECT_EQ(runScript(dir_, "screenshot /no/such/folder/shot.png\n"), 1);
}

} // namespace
