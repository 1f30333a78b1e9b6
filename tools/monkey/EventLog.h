#pragma once

#include <cstdint>
#include <string>

// The events played so far, as a driver script that replays them. Kept as one text so that a
// crash handler can write it out with a single system call.
class EventLog {
  public:
    explicit EventLog(std::uint64_t seed);

    void add(const std::string& note, const std::string& line);
    void noteFailure(const std::string& why);
    const std::string& script() const { return script_; }
    long events() const { return events_; }

  private:
    std::string script_;
    long events_ = 0;
};

// From now on a crash or a sanitizer report also writes the seed and the log, up to the event
// under way, to standard error; null stops it.
void reportCrashesWith(const EventLog* log, std::uint64_t seed);
