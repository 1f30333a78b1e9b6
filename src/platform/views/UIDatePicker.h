#pragma once

#include "platform/text/NSDate.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"

enum class UIDatePickerMode { Time = 0, Date = 1, DateAndTime = 2 };

// Picks a day: the chosen date between buttons that step it a day back or forward. Every
// change sends the value-changed event.
class UIDatePicker : public UIControl {
  public:
    UIDatePicker();

    NSDate date() const { return date_; }
    void setDate(NSDate date);
    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }
    // A person's change: steps by whole days and reports it.
    void stepDays(int days);

    const std::shared_ptr<UILabel>& dateLabel() const { return label_; }
    void layoutSubviews() override;
    std::string kind() const override { return "datePicker"; }
    std::optional<std::string> displayedText() const override { return label_->text(); }

  private:
    NSDate date_ = NSDate::now();
    UIDatePickerMode mode_ = UIDatePickerMode::DateAndTime;
    std::shared_ptr<UIButton> previous_;
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UIButton> next_;
};
