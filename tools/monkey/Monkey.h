#pragma once

#include "EventLog.h"
#include "MonkeyRandom.h"
#include "Oracle.h"
#include "platform/application/UIApplication.h"
#include "platform/driver/CommandExecutor.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

// Plays random user actions on the launched app and checks the invariants after each one.
class Monkey {
  public:
    static constexpr int kSurvived = 0;
    static constexpr int kBroken = 1;
    static constexpr int kUnreadable = 2;

    Monkey(UIApplication& app, std::uint64_t seed, std::ostream& report);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays that many events; the answer is kSurvived or kBroken.
    int play(long events);
    // Plays a script the monkey wrote (or any driver script), checking after each line; steps
    // that fail are passed over, as they were when it was written.
    int replay(std::istream& script);
    // The events played so far, as a script for replay.
    const std::string& script() const { return log_.script(); }

  private:
    // Runs the line and checks; false when an invariant broke (reported).
    bool step(const std::string& kind, const std::string& note, const std::string& line);
    void reportBroken(const std::string& why);
    void reportFinalScreen();

    UIApplication& app_;
    std::uint64_t seed_;
    std::ostream& report_;
    MonkeyRandom random_;
    CommandExecutor executor_;
    EventLog log_;
    Oracle oracle_;
    std::map<std::string, long> tally_;
    std::map<std::string, long> screens_;
    long failedSteps_ = 0;
};
