/*
 * Turns the argument list into a request to run, to print a text or to refuse. The scan goes left
 * to right and the first help, version or error ends it: "--version --bogus" prints the version,
 * "--bogus --version" is refused. Qt's options are checked by name and for a following value, then
 * skipped.
 */
#include "host-qt/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
constexpr std::string_view kUsage =
    "Usage: dishfolio [--script FILE] [Qt options]\n"
    "Plans a week of meals from your recipe collections, in a phone-shaped window.\n"
    "\n"
    "  --script FILE  act out a driver script in the window, one line at a time\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed on\n"
    "to Qt. Without a display, run it in a desktop session or with: xvfb-run dishfolio\n";

// QGuiApplication's and QApplication's options, with one dash or two.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",  "display", "geometry",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session", "style",   "stylesheet"};
constexpr std::array<std::string_view, 3> kQtFlags = {"reverse", "nograb", "dograb"};

// Needs a non-empty argument, which the caller's length check ensures. Searching backwards from
// position 0 can match only at the start, so "--style" loses two characters and "-style" one. The
// result points into the argument's own text.
std::string_view withoutDashes(std::string_view argument) {
    argument.remove_prefix(argument.rfind("--", 0) == 0 ? 2 : 1);
    return argument;
}

bool among(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLine refused(std::string why) {
    return {
        CommandLine::Action::Refuse, "dishfolio: " + why + " (see dishfolio --help)", {}, false};
}
} // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        if (argument == "-h" || argument == "--help") {
            return {CommandLine::Action::PrintAndExit, std::string(kUsage), {}, false};
        }
        if (argument == "--version") {
            return {
                CommandLine::Action::PrintAndExit, "dishfolio " DISHFOLIO_VERSION "\n", {}, false};
        }
        if (argument == "--script") {
            if (!hasNext) {
                return refused("--script needs a file, a driver script");
            }
            // Takes the next argument whatever it looks like, even one with a dash; a repeated
            // option replaces the earlier file.
            line.script = arguments[++i];
            continue;
        }
        // Also catches an empty argument and a lone "-".
        if (argument.size() < 2 || argument[0] != '-') {
            return refused("unexpected argument " + argument);
        }
        const std::string_view name = withoutDashes(argument);
        if (among(name, kQtOptionsWithValue)) {
            if (!hasNext) {
                return refused(argument + " needs a value");
            }
            // Once true it stays true: in "-platform offscreen -style fusion" the second option
            // doesn't reset it.
            line.choosesPlatform = line.choosesPlatform || name == "platform";
            // Steps over the value, which would otherwise be refused as an unexpected argument.
            ++i;
        } else if (!among(name, kQtFlags)) {
            // Names must match whole, so "-style=fusion" ends here too.
            return refused("unknown option " + argument);
        }
    }
    return line;
}
