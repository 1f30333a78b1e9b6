#pragma once

#include <string>

// A local time of day to the minute, as the status bar shows it. The host reads the clock and
// passes it in; the platform never reads a clock itself.
struct TimeOfDay {
    int hour = 9; // 0 to 23
    int minute = 41;

    // 0 to 23 and 0 to 59; anything else is brought into range.
    static TimeOfDay of(int hour, int minute);
    // "9:41 AM", "12:05 PM", "12:00 AM" for midnight.
    std::string text() const;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};
