/*
 * Turns a failure to open a window into one line for the user. One function judges from the
 * environment alone, the other from the messages Qt left.
 */
#include "host-qt/DisplayCheck.h"

#include <string_view>

std::optional<std::string>
missingDisplayReason(const std::map<std::string, std::string>& environment) {
    auto set = [&](const char* name) {
        auto it = environment.find(name);
        // A variable set to the empty string counts as absent.
        return it != environment.end() && !it->second.empty();
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    return std::string("dishfolio: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run "
                       "it in a desktop session, or with: xvfb-run dishfolio");
}

std::string windowFailureReason(const std::vector<std::string>& qtMessages) {
    constexpr std::string_view kUnreachable = "could not connect to display ";
    for (const std::string& message : qtMessages) {
        // All messages are searched for this prefix first, so it wins over an earlier general
        // complaint. "could not connect to display :5" yields ":5"; with no name after the prefix,
        // the loop below applies.
        if (message.rfind(kUnreachable, 0) == 0 && message.size() > kUnreachable.size()) {
            return "dishfolio: cannot reach the display " + message.substr(kUnreachable.size()) +
                   " that DISPLAY names";
        }
    }
    for (const std::string& message : qtMessages) {
        if (const std::string line = message.substr(0, message.find('\n')); !line.empty()) {
            return "dishfolio: cannot open a window (" + line + ")";
        }
    }
    return "dishfolio: cannot open a window";
}
