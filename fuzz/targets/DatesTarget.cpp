#include "platform/text/CalendarDay.h"
#include "platform/text/NSDate.h"
#include "platform/views/UIDatePicker.h"
#include "targets/FuzzInput.h"
#include "targets/FuzzTargets.h"
#include "targets/Utf8Check.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace {

// A date label is a short line.
constexpr std::size_t kLongestDateText = 200;
constexpr double kSecondsPerYear = 365.2425 * 86400;

// The default time zone and locale for one run, from an ICU zone id or from the TZ variable as
// a process started with it finds it, and everything put back afterwards (the regression test
// shares its process with the rest of the suite).
class ZoneAndLocale {
  public:
    ZoneAndLocale(const std::string& zone, bool fromEnvironment, const std::string& locale)
        : zone_(icu::TimeZone::createDefault()), locale_(icu::Locale::getDefault()) {
        if (const char* tz = std::getenv("TZ")) {
            tz_ = tz;
        }
        if (fromEnvironment) {
            setenv("TZ", zone.c_str(), 1);
            tzset();
            icu::TimeZone::adoptDefault(icu::TimeZone::detectHostTimeZone());
        } else {
            icu::TimeZone::adoptDefault(
                icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
        }
        // Only ids the environment can give: ICU caps what it reads there, and ICU 72 overruns a
        // fixed buffer in Calendar::setWeekData for some default locales past that length.
        const icu::Locale requested(locale.c_str());
        if (!requested.isBogus() && std::strlen(requested.getName()) < ULOC_FULLNAME_CAPACITY) {
            UErrorCode status = U_ZERO_ERROR;
            icu::Locale::setDefault(requested, status);
        }
    }
    ~ZoneAndLocale() {
        if (tz_) {
            setenv("TZ", tz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        icu::TimeZone::adoptDefault(zone_);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale_, status);
    }
    ZoneAndLocale(const ZoneAndLocale&) = delete;
    ZoneAndLocale& operator=(const ZoneAndLocale&) = delete;

  private:
    icu::TimeZone* zone_;
    icu::Locale locale_;
    std::optional<std::string> tz_;
};

FuzzFinding checkText(const std::string& text, const char* what) {
    if (text.empty()) {
        return std::string(what) + " is empty";
    }
    if (!isWellFormedUtf8(text) || text.find_first_of("\r\n") != std::string::npos ||
        text.size() > kLongestDateText) {
        return std::string(what) + " is not a short line of UTF-8: " + text;
    }
    return std::nullopt;
}

std::string describe(CalendarDay d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

bool isRealDay(CalendarDay d) {
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

// A moment from the input: mostly within a few centuries of 1970, sometimes any double.
NSDate readDate(FuzzInput& in, std::uint8_t mode) {
    const long bits = in.number();
    if (mode & 1) {
        double any;
        std::memcpy(&any, &bits, sizeof any);
        return {any};
    }
    return {std::fmod(static_cast<double>(bits), 400 * kSecondsPerYear)};
}

// A day the picker's wheels can show: a year of theirs, any month and day number.
CalendarDay readDay(FuzzInput& in) {
    const int span = UIDatePicker::kLastYear - UIDatePicker::kFirstYear + 1;
    const int low = in.byte();
    const int high = in.byte();
    const int year = UIDatePicker::kFirstYear + (low | high << 8) % span;
    const int month = 1 + in.byte() % 12;
    const int day = 1 + in.byte() % 31;
    return {year, month, day};
}

FuzzFinding checkNames() {
    const auto months = monthNames();
    if (months.size() != 12) {
        return "there are " + std::to_string(months.size()) + " month names";
    }
    for (const auto& name : months) {
        if (auto finding = checkText(name, "a month name")) {
            return finding;
        }
    }
    return std::nullopt;
}

// The picker shows the date's day on its wheels, with as many days as the month has.
FuzzFinding checkPicker(NSDate date, CalendarDay shown) {
    const auto picker = std::make_shared<UIDatePicker>();
    picker->setDate(date);
    if (picker->displayedText() != mediumDateString(date)) {
        return "the picker does not show the date's medium style";
    }
    const auto rows = static_cast<int>(picker->dayWheel()->titles().size());
    if (rows != daysInMonth(shown.year, shown.month) ||
        picker->dayWheel()->selectedRow() != shown.day - 1 ||
        picker->monthWheel()->selectedRow() != shown.month - 1) {
        return "the picker's wheels do not show " + describe(shown);
    }
    return std::nullopt;
}

} // namespace

FuzzFinding fuzzDates(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.byte();
    const NSDate date = readDate(in, mode);
    const CalendarDay chosen = readDay(in);
    const std::string zone = in.text();
    const ZoneAndLocale defaults(zone, mode & 2, in.text());

    if (auto finding = checkText(mediumDateString(date), "the medium date")) {
        return finding;
    }
    if (auto finding = checkNames()) {
        return finding;
    }
    const CalendarDay day = calendarDayOf(date);
    if (!isRealDay(day)) {
        return "the date falls on " + describe(day) + ", no day of the calendar";
    }
    if (auto finding = checkPicker(date, day)) {
        return finding;
    }
    // A day chosen on the wheels is the day the date moves to, a day past the month's end
    // becoming its last.
    const CalendarDay expected{chosen.year, chosen.month,
                               std::min(chosen.day, daysInMonth(chosen.year, chosen.month))};
    if (std::isfinite(date.timeIntervalSince1970)) {
        const CalendarDay moved = calendarDayOf(dateOnCalendarDay(date, chosen));
        if (moved != expected) {
            return "choosing " + describe(chosen) + " moved the date to " + describe(moved);
        }
    }
    return std::nullopt;
}
