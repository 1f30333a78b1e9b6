/*
 * Checks the text TimeOfDay gives for an hour and a minute, also outside the clock's range: hour
 * 24 reads as midnight, -1 as 11 PM, and minute 60 becomes 0 without moving the hour on.
 */
#include "platform/application/TimeOfDay.h"

#include <gtest/gtest.h>

TEST(TimeOfDay, ShowsTwelveHourTimeAsTheStatusBarDoes) {
    const struct {
        int hour, minute;
        const char* shown;
    } cases[] = {
        {0, 0, "12:00 AM"},  {0, 7, "12:07 AM"},   {9, 41, "9:41 AM"},   {11, 59, "11:59 AM"},
        {12, 0, "12:00 PM"}, {13, 5, "1:05 PM"},   {23, 59, "11:59 PM"}, {24, 0, "12:00 AM"},
        {-1, 0, "11:00 PM"}, {10, 60, "10:00 AM"}, {10, -1, "10:59 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeOfDay::of(c.hour, c.minute).text(), c.shown) << c.hour << ":" << c.minute;
    }
}
