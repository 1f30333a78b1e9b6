#include "Monkey.h"

#include "EventChooser.h"
#include "Invariants.h"
#include "TopScreen.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/CommandParser.h"
#include "platform/driver/ScreenPrinter.h"

#include <iostream>
#include <utility>

Monkey::Monkey(UIApplication& app, std::uint64_t seed, std::ostream& report)
    : app_(app), seed_(seed), report_(report), random_(seed), executor_(app, {}), log_(seed),
      oracle_(app) {
    reportCrashesWith(&log_, seed_);
}

Monkey::~Monkey() {
    reportCrashesWith(nullptr, seed_);
}

bool Monkey::step(const std::string& kind, const std::string& note, const std::string& line) {
    log_.add(note, line);
    const auto parsed = parseScriptLine(line);
    if (const auto* command = std::get_if<DriverCommand>(&parsed)) {
        ++tally_[kind];
        oracle_.before(app_, line);
        if (const auto failure = executor_.execute(*command).failure) {
            ++failedSteps_;
            log_.noteFailure(*failure);
        }
    } else if (const auto* error = std::get_if<ParseError>(&parsed)) {
        reportBroken("the monkey wrote a line the driver cannot read: " + error->why);
        return false;
    }
    if (const auto broken = brokenInvariant(app_)) {
        reportBroken(*broken);
        return false;
    }
    if (const auto wrong = oracle_.after(app_)) {
        reportBroken(*wrong);
        return false;
    }
    ++screens_[topScreenName(app_)];
    return true;
}

void Monkey::reportBroken(const std::string& why) {
    std::cout.flush();
    report_ << "dishfolio-monkey: seed " << seed_ << ": after event " << log_.events() << ": "
            << why << "\n"
            << "dishfolio-monkey: replay with dishfolio-monkey --replay FILE, FILE holding the "
               "script between the lines below\n"
            << "---- 8< ----\n"
            << log_.script() << "---- >8 ----\n";
    report_.flush();
}

// A fingerprint of the last screen, so that a replay can be seen to end where its run did.
void Monkey::reportFinalScreen() {
    std::uint64_t hash = 0xCBF29CE484222325ull; // FNV-1a
    for (const unsigned char c : ScreenPrinter::print(app_)) {
        hash = (hash ^ c) * 0x100000001B3ull;
    }
    report_ << "dishfolio-monkey: final screen " << std::hex << hash << std::dec << "\n";
}

int Monkey::play(long events) {
    report_ << "dishfolio-monkey: seed " << seed_ << ", " << events << " events\n";
    report_.flush();
    app_.layoutIfNeeded();
    if (const auto broken = brokenInvariant(app_)) {
        reportBroken("at launch: " + *broken);
        return kBroken;
    }
    std::optional<MonkeyEvent> next;
    for (long i = 0; i < events; ++i) {
        if (UINavigationController::anyTransitionRunning(CACurrentMediaTime())) {
            ++tally_["during a slide"];
        }
        const MonkeyEvent event =
            next ? *std::exchange(next, std::nullopt) : chooseEvent(app_, random_);
        if (!step(event.kind, event.note, event.line)) {
            return kBroken;
        }
        if (event.then) {
            next = event.then(app_);
        }
    }
    report_ << "dishfolio-monkey: seed " << seed_ << ": survived " << events << " events ("
            << failedSteps_ << " steps could not be done);";
    for (const auto& [kind, count] : tally_) {
        report_ << " " << kind << " " << count;
    }
    report_ << "\ndishfolio-monkey: events ended on:";
    for (const auto& [screen, count] : screens_) {
        report_ << " " << screen << " " << count;
    }
    report_ << "\n";
    reportFinalScreen();
    return kSurvived;
}

int Monkey::replay(std::istream& script) {
    std::string line;
    long number = 0;
    while (std::getline(script, line)) {
        ++number;
        const auto parsed = parseScriptLine(line);
        if (std::holds_alternative<BlankLine>(parsed)) {
            continue;
        }
        if (const auto* error = std::get_if<ParseError>(&parsed)) {
            report_ << "dishfolio-monkey: line " << number << ": " << error->why << "\n";
            return kUnreadable;
        }
        if (!step("replayed", "line " + std::to_string(number), line)) {
            return kBroken;
        }
    }
    report_ << "dishfolio-monkey: replayed " << log_.events() << " events, no invariant broke\n";
    reportFinalScreen();
    return kSurvived;
}
