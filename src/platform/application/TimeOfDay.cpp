/*
 * Brings hours and minutes into range and writes them on a twelve-hour clock.
 */
#include "platform/application/TimeOfDay.h"

#include <cstdio>

namespace {
int wrapped(int value, int range) {
    // The remainder keeps the sign of a negative value: hour -1 gives -1, then 23.
    return ((value % range) + range) % range;
}
} // namespace

TimeOfDay TimeOfDay::of(int hour, int minute) {
    return {wrapped(hour, 24), wrapped(minute, 60)};
}

std::string TimeOfDay::text() const {
    // Hours 0 and 12 both read as 12.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d:%02d %s", twelve, minute, hour < 12 ? "AM" : "PM");
    return buffer;
}
