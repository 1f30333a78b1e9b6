# Delete on one day's meal clears the same meal of the next day.
set(SOURCE_FILE src/week/WeekViewController.cpp)
set(FROM [==[void WeekViewController::removeMeal(Meal meal, long dayIndex) {
    const auto day = dayFromRawValue(dayIndex);]==])
set(TO [==[void WeekViewController::removeMeal(Meal meal, long dayIndex) {
    const auto day = dayFromRawValue((dayIndex + 1) % 7);]==])
