#pragma once

#include "model/Day.h"
#include "model/DayEntry.h"

#include <unordered_map>

// The meals planned for the days of a week; a day without a key has nothing planned. Readers
// look days up by key, never by iteration order.
class WeekPlan {
  public:
    using Days = std::unordered_map<Day, DayEntry>;

    WeekPlan() = default;

    const Days& days() const { return days_; }
    // Replaces the whole map ("Clear All" passes an empty one).
    void setDays(Days days) { days_ = std::move(days); }
    void setEntry(Day day, DayEntry entry) { days_[day] = std::move(entry); }

  private:
    Days days_;
};
