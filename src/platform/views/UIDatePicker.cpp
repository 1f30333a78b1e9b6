/*
 * Shows a date on month, day and year wheels and reads it back from them. date_ holds the truth:
 * setDate and showDate push it out to the wheels, while a chosen row goes through wheelsChanged,
 * which builds a new date, shows it and then tells the control's listeners.
 */
#include "platform/views/UIDatePicker.h"

#include "platform/ClassRegistry.h"
#include "platform/text/CalendarDay.h"

#include <algorithm>

DF_REGISTER_CLASS(UIDatePicker, UIControl);

namespace {
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> titles;
    for (int n = first; n <= last; ++n) {
        titles.push_back(std::to_string(n));
    }
    return titles;
}
} // namespace

UIDatePicker::UIDatePicker()
    : month_(std::make_shared<UIPickerWheel>("Month")),
      day_(std::make_shared<UIPickerWheel>("Day")), year_(std::make_shared<UIPickerWheel>("Year")) {
    month_->setTitles(monthNames());
    year_->setTitles(numbers(kFirstYear, kLastYear));
    for (const auto& wheel : {month_, day_, year_}) {
        wheel->setRowChosenHandler([this](long) { wheelsChanged(); });
        addSubview(wheel);
    }
    // Fills the day wheel too, whose titles depend on the month and year shown.
    showDate();
}

void UIDatePicker::setDate(NSDate date) {
    date_ = date;
    showDate();
}

// Rows count from 0, so 15 March selects month row 2 and day row 14. The day titles are replaced
// before a day is selected, since their number changes with the month. A year outside the range
// shows the nearest end, and date_ keeps its own year.
void UIDatePicker::showDate() {
    const CalendarDay day = calendarDayOf(date_);
    month_->selectRow(day.month - 1);
    day_->setTitles(numbers(1, daysInMonth(day.year, day.month)));
    day_->selectRow(day.day - 1);
    year_->selectRow(std::clamp(day.year, kFirstYear, kLastYear) - kFirstYear);
}

void UIDatePicker::wheelsChanged() {
    const CalendarDay chosen{kFirstYear + static_cast<int>(year_->selectedRow()),
                             static_cast<int>(month_->selectedRow()) + 1,
                             static_cast<int>(day_->selectedRow()) + 1};
    // The date is stored before the event goes out, so a handler that asks for it gets the new
    // one.
    setDate(dateOnCalendarDay(date_, chosen));
    sendActionsForControlEvents(UIControlEventValueChanged);
}

void UIDatePicker::layoutSubviews() {
    const CGRect b = bounds();
    const CGFloat monthWidth = b.width() * 0.45;
    const CGFloat dayWidth = b.width() * 0.2;
    month_->setFrame(CGRectMake(0, 0, monthWidth, b.height()));
    day_->setFrame(CGRectMake(monthWidth, 0, dayWidth, b.height()));
    // The year wheel takes what is left, so the three fill the width: 300 points split into 135,
    // 60 and 105.
    year_->setFrame(
        CGRectMake(monthWidth + dayWidth, 0, b.width() - monthWidth - dayWidth, b.height()));
}

std::optional<std::string> UIDatePicker::displayedText() const {
    return mediumDateString(date_);
}
