// dishfolio-monkey: the app on the headless platform, played by random but legal user actions
// from a seed, with its invariants checked after every event (docs/reliability.md).
#include "Monkey.h"
#include "RunOptions.h"
#include "SystemRandom.h"
#include "app/AppDelegate.h"
#include "platform/application/UIApplicationMain.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: dishfolio-monkey [--seed N] [--events N] [--log FILE] [--app-output]\n"
    "       dishfolio-monkey --replay SCRIPT [--seed N] [--log FILE] [--app-output]\n"
    "Plays N random user actions (default 20000) from seed N (default 1) and checks the\n"
    "app's invariants after each; a broken one prints the seed and the events as a script.\n"
    "--log also writes that script to FILE at the end, broken or not. The app's own\n"
    "standard output is dropped unless --app-output is given.";

struct Options : RunOptions {
    Options() : RunOptions(20'000) {}

    std::optional<std::string> replay;
    std::optional<std::string> log;
};

// The seed a replay script names in its first line, if any.
std::optional<std::uint64_t> seedOfScript(const std::string& path) {
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    constexpr std::string_view prefix = "# dishfolio-monkey --seed ";
    std::uint64_t seed = 0;
    if (std::string_view(first).starts_with(prefix) &&
        readNumber(std::string_view(first).substr(prefix.size()), seed)) {
        return seed;
    }
    return std::nullopt;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    bool seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (readRunOption(argc, argv, i, options)) {
            seedGiven = seedGiven || arg == "--seed";
        } else if (arg == "--replay" && hasValue) {
            options.replay = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options.log = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    if (options.replay && !seedGiven) {
        options.seed = seedOfScript(*options.replay).value_or(options.seed);
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = readyToRun(parse(argc, argv), kUsage, "dishfolio-monkey");
    if (!options) {
        return 2;
    }
    std::ifstream script;
    if (options->replay) {
        script.open(*options->replay, std::ios::binary);
        if (!script) {
            std::cerr << "dishfolio-monkey: cannot read the script " << *options->replay
                      << std::endl;
            return 2;
        }
    }
    seedSystemRandom(options->seed);
    if (const auto error = UIApplicationLaunch(NSStringFromClass<AppDelegate>())) {
        std::cerr << *error << std::endl;
        return 1;
    }
    Monkey monkey(*UIApplication::sharedApplication(), options->seed, std::cerr);
    const int status = options->replay ? monkey.replay(script) : monkey.play(options->events);
    if (options->log) {
        std::ofstream(*options->log, std::ios::binary) << monkey.script();
    }
    return status;
}
