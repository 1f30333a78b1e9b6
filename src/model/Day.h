#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// A day of the week plan. The raw value is also the position of the day's page.
enum class Day : std::int64_t {
    Monday = 0,
    Tuesday = 1,
    Wednesday = 2,
    Thursday = 3,
    Friday = 4,
    Saturday = 5,
    Sunday = 6,
};

inline constexpr std::array<Day, 7> allDays = {Day::Monday,   Day::Tuesday, Day::Wednesday,
                                               Day::Thursday, Day::Friday,  Day::Saturday,
                                               Day::Sunday};

// 0 to 6 give a day; any other value gives none.
constexpr std::optional<Day> dayFromRawValue(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 6) {
        return std::nullopt;
    }
    return static_cast<Day>(rawValue);
}

constexpr std::int64_t rawValue(Day day) {
    return static_cast<std::int64_t>(day);
}

template <> struct std::hash<Day> {
    std::size_t operator()(Day day) const noexcept {
        return static_cast<std::size_t>(rawValue(day));
    }
};
