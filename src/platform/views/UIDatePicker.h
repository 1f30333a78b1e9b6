#pragma once

#include "platform/text/NSDate.h"
#include "platform/views/UIControl.h"
#include "platform/views/UIPickerWheel.h"

enum class UIDatePickerMode { Time = 0, Date = 1, DateAndTime = 2 };

// Picks a day on month, day and year wheels, as the phone's date mode does; the time of day of
// the date is kept. Each time a wheel comes to rest on another value the date changes and the
// value-changed event is sent.
class UIDatePicker : public UIControl {
  public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;

    UIDatePicker();

    NSDate date() const { return date_; }
    void setDate(NSDate date);
    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }

    const std::shared_ptr<UIPickerWheel>& monthWheel() const { return month_; }
    const std::shared_ptr<UIPickerWheel>& dayWheel() const { return day_; }
    const std::shared_ptr<UIPickerWheel>& yearWheel() const { return year_; }

    void layoutSubviews() override;
    std::string kind() const override { return "datePicker"; }
    std::optional<std::string> displayedText() const override;

  private:
    void showDate();
    void wheelsChanged();

    NSDate date_ = NSDate::now();
    UIDatePickerMode mode_ = UIDatePickerMode::DateAndTime;
    std::shared_ptr<UIPickerWheel> month_;
    std::shared_ptr<UIPickerWheel> day_;
    std::shared_ptr<UIPickerWheel> year_;
};
