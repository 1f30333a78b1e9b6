// dishfolio-monkey-window: the app in its real Qt window (offscreen unless a platform is
// chosen), played by random user actions as Qt input events from a seed, with the headless
// monkey's invariants and data oracle checked after every event (docs/reliability.md).
#include "../monkey/RunOptions.h"
#include "../monkey/SystemRandom.h"
#include "WindowMonkey.h"
#include "app/AppDelegate.h"
#include "host-qt/QtHost.h"

#include <QByteArray>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: dishfolio-monkey-window [--seed N] [--events N] [--app-output]\n"
    "Plays N random user actions (default 300) from seed N (default 1) as Qt input events on\n"
    "the app's window and checks the invariants and the data after each; a failure prints the\n"
    "seed and the events as the nearest driver script.";

std::optional<RunOptions> parse(int argc, char** argv) {
    RunOptions options(300);
    for (int i = 1; i < argc; ++i) {
        if (!readRunOption(argc, argv, i, options)) {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = readyToRun(parse(argc, argv), kUsage, "dishfolio-monkey-window");
    if (!options) {
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    int qtArgc = 1;
    QtHost host(qtArgc, argv);
    seedSystemRandom(options->seed);
    PhoneWindow& window = host.window();
    std::optional<std::string> error;
    window.deliver([&] { error = UIApplicationLaunch(NSStringFromClass<AppDelegate>()); });
    if (error) {
        std::cerr << *error << std::endl;
        return 1;
    }
    window.show();
    window.activateWindow();
    letFramesRun(50);
    WindowMonkey monkey(window, *UIApplication::sharedApplication(), options->seed, std::cerr);
    return monkey.play(options->events);
}
