#pragma once

#include <compare>
#include <string>
#include <vector>

// A moment in time: seconds since 1970-01-01 00:00 UTC.
struct NSDate {
    double timeIntervalSince1970 = 0;

    static NSDate now();
    static NSDate dateWithTimeIntervalSince1970(double seconds) { return {seconds}; }

    friend auto operator<=>(const NSDate&, const NSDate&) = default;
};

// The date in the medium date style of the default locale and time zone, without the time of
// day ("Dec 22, 2026" in American English). Where the default locale is the root or the POSIX
// one (an unset or "C" environment), American English is used.
// A moment that is not a number is shown as the epoch (Jan 1, 1970 UTC); moments past the
// calendar's range, infinities too, as its first or last day.
std::string mediumDateString(NSDate date);
// The moment in whole milliseconds, as ICU's calendars and formats take it: not a number is the
// epoch, as no calendar can place it (ICU pins anything else past its range to its ends).
// Flooring keeps a moment a fraction before a millisecond on the one before it, where its
// calendar fields are.
double icuMilliseconds(NSDate date);
// "January" to "December" in the locale of mediumDateString.
std::vector<std::string> monthNames();
