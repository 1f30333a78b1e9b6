#include "platform/text/CalendarDay.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unicode/gregocal.h>

namespace {
std::unique_ptr<icu::Calendar> calendarAt(NSDate date) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(status);
    // Gregorian all the way back (ICU's own calendar is Julian before 1582), so that the days
    // of a month are the ones daysInMonth counts.
    calendar->setGregorianChange(U_DATE_MIN, status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    // ICU's fields are whole milliseconds: a moment a fraction before one (a tiny negative, say)
    // placed as it is would have fields that disagree, and a day set on them would land on the
    // day before.
    calendar->setTime(icuMilliseconds(date), status);
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

std::optional<int> field(const icu::Calendar& calendar, UCalendarDateFields which) {
    UErrorCode status = U_ZERO_ERROR;
    const int value = calendar.get(which, status);
    return U_SUCCESS(status) ? std::optional<int>(value) : std::nullopt;
}
} // namespace

CalendarDay calendarDayOf(NSDate date) {
    auto calendar = calendarAt(date);
    if (!calendar) {
        return {};
    }
    // Fields the calendar cannot read leave no day either.
    // The extended year counts on through year 0 (1 BC), as daysInMonth does.
    const auto year = field(*calendar, UCAL_EXTENDED_YEAR);
    const auto month = field(*calendar, UCAL_MONTH);
    const auto day = field(*calendar, UCAL_DATE);
    if (!year || !month || !day) {
        return {};
    }
    return {*year, *month + 1, *day};
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int m = std::clamp(month, 1, 12);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

NSDate dateOnCalendarDay(NSDate date, CalendarDay day) {
    auto calendar = calendarAt(date);
    if (!calendar) {
        return date;
    }
    const int month = std::clamp(day.month, 1, 12);
    calendar->set(UCAL_EXTENDED_YEAR, day.year);
    calendar->set(UCAL_MONTH, month - 1);
    calendar->set(UCAL_DATE, std::clamp(day.day, 1, daysInMonth(day.year, month)));
    UErrorCode status = U_ZERO_ERROR;
    const UDate moved = calendar->getTime(status);
    return U_SUCCESS(status) ? NSDate{moved / 1000.0} : date;
}
