// The payment rows typed in the real window: what the card holder types must appear in nothing
// the process writes, whatever Qt, fontconfig or the accessibility layer keep on disk.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kName = "Zebedee Quinlan-Farthing";
const std::string kNumber = "4929 1234 5678 9012";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool leaks(const std::string& text) {
    for (const std::string& secret : {kName, kNumber, std::string("Zebedee"), std::string("5678")}) {
        if (text.find(secret) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(WindowPaymentSafety, TypedPaymentTextIsWrittenNowhere) {
    const fs::path root =
        fs::temp_directory_path() / ("dishfolio-pay-" + std::to_string(::getpid()));
    const fs::path home = root / "home";
    const fs::path tmp = root / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
    std::ofstream(root / "script")
        << "tab Cart\ntap Checkout\ntap \"Name On Card\"\ntype \"" << kName
        << "\"\nreturn\ntap \"Card Number\"\ntype \"" << kNumber << "\"\nreturn\nscreenshot "
        << (tmp / "form.png").string() << "\nback\n";
    const std::string command =
        "cd '" + root.string() + "' && env HOME='" + home.string() + "' TMPDIR='" + tmp.string() +
        "' XDG_RUNTIME_DIR='" + tmp.string() + "' XDG_CACHE_HOME='" + (home / ".cache").string() +
        "' QT_QPA_PLATFORM=offscreen '" DISHFOLIO_BINARY "' --script script >out 2>err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << readAll(root / "err");
    EXPECT_FALSE(leaks(readAll(root / "out")));
    EXPECT_FALSE(leaks(readAll(root / "err"))) << readAll(root / "err");
    std::size_t files = 0;
    for (const fs::path& dir : {home, tmp}) {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().extension() != ".png") {
                EXPECT_FALSE(leaks(entry.path().string() + "\n" + readAll(entry.path())))
                    << entry.path();
            }
            ++files;
        }
    }
    EXPECT_GT(files, 0u) << "the screenshot at least was written";
    fs::remove_all(root);
}

} // namespace
