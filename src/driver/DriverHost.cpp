// The run loop of dishfolio-driver: the app on the headless platform, driven by a script.
#include "platform/application/UIApplicationMain.h"
#include "platform/driver/Driver.h"
#include "platform/text/ShortText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {
constexpr const char* kUsage =
    "usage: dishfolio-driver [SCRIPT]\n"
    "Runs the app headless and acts out the script's commands (standard input\n"
    "when no SCRIPT is given or it is -); see docs/driver.md.";

class DriverHost : public ApplicationHost {
  public:
    DriverHost(std::unique_ptr<std::ifstream> file, bool interactive)
        : file_(std::move(file)), interactive_(interactive) {}

    int run(UIApplication& application) override {
        Driver driver(application, std::cerr, DriverOptions{interactive_, {}, "dishfolio-driver"});
        return driver.run(file_ ? static_cast<std::istream&>(*file_) : std::cin);
    }

  private:
    std::unique_ptr<std::ifstream> file_;
    bool interactive_;
};

std::unique_ptr<ApplicationHost> makeDriverHost(int argc, char** argv, std::string& whyNot) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
        whyNot = kUsage;
        return nullptr;
    }
    if (argc < 2 || std::string_view(argv[1]) == "-") {
        return std::make_unique<DriverHost>(nullptr, isatty(STDIN_FILENO) == 1);
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(argv[1], ignored)) {
        whyNot = "dishfolio-driver: the script " + quotedForMessage(argv[1]) + " is a directory";
        return nullptr;
    }
    auto file = std::make_unique<std::ifstream>(argv[1], std::ios::binary);
    if (!*file) {
        whyNot = "dishfolio-driver: cannot read the script " + quotedForMessage(argv[1]) + ": " +
                 std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<DriverHost>(std::move(file), false);
}

const ApplicationHostRegistration hostRegistration(makeDriverHost);
} // namespace
