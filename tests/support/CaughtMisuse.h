#pragma once

#include "platform/Invariant.h"

#include <string>
#include <utility>
#include <vector>

// Catches the toolkit's invariant breaches for one test instead of aborting, so that a test shows
// a check firing where invariants are checked, and the tolerant path after it everywhere.
class CaughtMisuse {
  public:
    CaughtMisuse() : previous_(setInvariantHandler(&record)) { breaches().clear(); }
    ~CaughtMisuse() { setInvariantHandler(previous_); }
    CaughtMisuse(const CaughtMisuse&) = delete;
    CaughtMisuse& operator=(const CaughtMisuse&) = delete;

    // What was caught since the last look, and forgets it.
    std::vector<std::string> take() { return std::exchange(breaches(), {}); }
    // What a test expects caught: these where invariants are checked, nothing where they are not.
    static std::vector<std::string> expected(std::vector<std::string> whats) {
        return kInvariantsChecked ? whats : std::vector<std::string>{};
    }

  private:
    static std::vector<std::string>& breaches() {
        static std::vector<std::string> caught;
        return caught;
    }
    static void record(const InvariantBreach& breach) { breaches().push_back(breach.what); }

    InvariantHandler previous_;
};
