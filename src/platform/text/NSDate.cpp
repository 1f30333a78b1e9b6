/*
 * Reads the clock and turns moments into text through ICU, in the default locale or American
 * English when that locale is a neutral one. The date style and the month names take their locale
 * from the same helper, so they agree in language. Both have a plain numeric fallback for when ICU
 * cannot supply its data.
 */
#include "platform/text/NSDate.h"

#include "platform/text/StringFormat.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace {

icu::Locale formattingLocale() {
    const icu::Locale& locale = icu::Locale::getDefault();
    // The root locale has an empty language, and a POSIX variant such as en_US_POSIX counts as
    // neutral whatever its language.
    const bool neutral = locale.getLanguage()[0] == '\0' ||
                         std::strcmp(locale.getLanguage(), "c") == 0 ||
                         std::strcmp(locale.getVariant(), "POSIX") == 0;
    return neutral ? icu::Locale("en", "US") : locale;
}

} // namespace

NSDate NSDate::now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration<double>(sinceEpoch).count()};
}

std::string mediumDateString(NSDate date) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, formattingLocale()));
    if (!format) {
        // Only missing ICU data gets here: an ISO date (UTC) still tells the day.
        const auto seconds = std::chrono::duration<double>(date.timeIntervalSince1970);
        // Flooring, unlike a truncating cast, puts moments before 1970 on the right day: -1 second
        // is 1969-12-31.
        const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(
            std::chrono::sys_time<std::chrono::duration<double>>(seconds))};
        return stringWithFormat("%04d-%02u-%02u", static_cast<int>(day.year()),
                                static_cast<unsigned>(day.month()),
                                static_cast<unsigned>(day.day()));
    }
    icu::UnicodeString text;
    format->format(icuMilliseconds(date), text);
    std::string out;
    return text.toUTF8String(out);
}

double icuMilliseconds(NSDate date) {
    const double seconds = std::isnan(date.timeIntervalSince1970) ? 0 : date.timeIntervalSince1970;
    // For -0.0005 seconds the product is -0.5 and the result -1, where truncation would give 0.
    return std::floor(seconds * 1000.0);
}

std::vector<std::string> monthNames() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(formattingLocale(), status);
    int32_t count = 0;
    const icu::UnicodeString* months = U_SUCCESS(status) ? symbols.getMonths(count) : nullptr;
    std::vector<std::string> names;
    for (int32_t i = 0; months && i < count && i < 12; ++i) {
        std::string name;
        // toUTF8String appends to the string it is given, so each month needs a fresh one.
        names.push_back(months[i].toUTF8String(name));
    }
    // Callers get twelve names whatever happens, January at index 0; a partial list is dropped
    // rather than mixed with numbers.
    if (names.size() != 12) {
        // Only missing ICU data gets here: the months' numbers still tell them.
        names.clear();
        for (int m = 1; m <= 12; ++m) {
            names.push_back(std::to_string(m));
        }
    }
    return names;
}
