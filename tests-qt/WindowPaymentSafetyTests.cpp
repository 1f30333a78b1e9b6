// The payment rows typed in the real window: what the card holder types must appear in nothing
// the process writes, whatever Qt, fontconfig or the accessibility layer keep on disk.
#include "support/TypedSecrets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace typedsecrets;

TEST(WindowPaymentSafety, TypedPaymentTextIsWrittenNowhere) {
    const fs::path root =
        fs::temp_directory_path() / ("dishfolio-pay-" + std::to_string(::getpid()));
    const fs::path home = root / "home";
    const fs::path tmp = root / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
    std::ofstream(root / "script")
        << "tab Cart\ntap Checkout\n"
        << typingLines() << "screenshot " << (tmp / "form.png").string() << "\nback\n";
    const std::string command =
        "cd '" + root.string() + "' && env HOME='" + home.string() + "' TMPDIR='" + tmp.string() +
        "' XDG_RUNTIME_DIR='" + tmp.string() + "' XDG_CACHE_HOME='" + (home / ".cache").string() +
        "' QT_QPA_PLATFORM=offscreen '" DISHFOLIO_BINARY "' --script script >out 2>err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << fileText(root / "err");
    EXPECT_EQ(leakedIn(fileText(root / "out")), "");
    EXPECT_EQ(leakedIn(fileText(root / "err")), "") << fileText(root / "err");
    EXPECT_TRUE(fs::exists(tmp / "form.png")) << "the screenshot at least was written";
    EXPECT_EQ(leaksInFilesUnder({home, tmp}, ".png"), std::vector<std::string>{});
    fs::remove_all(root);
}

} // namespace
