#include "platform/driver/Driver.h"

#include "platform/driver/CommandParser.h"
#include "platform/driver/ScreenPrinter.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kGreeting =
    ": one command per line (help lists them; end with quit or Ctrl-D)\n";
} // namespace

Driver::Driver(UIApplication& app, std::ostream& out, DriverOptions options)
    : app_(app), out_(out), options_(std::move(options)), executor_(app, options_.hooks) {}

void Driver::say(std::string_view text) {
    std::cout.flush();
    std::fflush(stdout);
    out_ << text;
    out_.flush();
}

Driver::LineResult Driver::runLine(std::string_view line) {
    ++lineNumber_;
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
    }
    const std::string where = "line " + std::to_string(lineNumber_) + ": ";
    auto [parsed, now] = parseScriptStep(line);
    if (auto* error = std::get_if<ParseError>(&parsed)) {
        say(where + error->why + "\n");
        return LineResult::Unreadable;
    }
    const auto* command = std::get_if<DriverCommand>(&parsed);
    if (!command) {
        return LineResult::Done;
    }
    const auto outcome = executor_.execute(*command, now ? CommandExecutor::Timing::AtOnce
                                                         : CommandExecutor::Timing::AfterRest);
    say(outcome.output);
    if (outcome.failure) {
        say(where + *outcome.failure + "\n");
    }
    const bool showsItself = std::holds_alternative<PrintCommand>(*command) ||
                             std::holds_alternative<HelpCommand>(*command);
    if (options_.interactive && !outcome.quit && !showsItself) {
        say(ScreenPrinter::print(app_));
    }
    if (outcome.quit) {
        return LineResult::Quit;
    }
    return outcome.failure ? LineResult::Failed : LineResult::Done;
}

int Driver::run(std::istream& script) {
    app_.layoutIfNeeded();
    if (options_.interactive) {
        say(options_.programName + std::string(kGreeting));
        say(ScreenPrinter::print(app_));
    }
    std::string line;
    while (std::getline(script, line)) {
        const LineResult result = runLine(line);
        if (result == LineResult::Quit) {
            break;
        }
        if (!options_.interactive && result == LineResult::Failed) {
            return kStepFailed;
        }
        if (!options_.interactive && result == LineResult::Unreadable) {
            return kUnreadableLine;
        }
    }
    return kSuccess;
}
