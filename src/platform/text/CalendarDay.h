#pragma once

#include "platform/text/NSDate.h"

// A day of the Gregorian calendar in the default time zone, as a date picker's wheels show it.
// The calendar is Gregorian before 1582 too, and its years count on through 0 (1 BC) to below.
struct CalendarDay {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to the month's length

    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// The day of the date; a moment the calendar cannot place (not a number, too far from now)
// falls on the first day of 1970.
CalendarDay calendarDayOf(NSDate date);
// The date moved to that day, at the same time of day (to the millisecond); a day past the
// month's end is its last.
NSDate dateOnCalendarDay(NSDate date, CalendarDay day);
int daysInMonth(int year, int month);
