#include "platform/views/UIDatePicker.h"

#include "platform/ClassRegistry.h"

DF_REGISTER_CLASS(UIDatePicker, UIControl);

namespace {
constexpr double kDay = 24 * 60 * 60;

std::shared_ptr<UIButton> stepButton(const char* title, const char* label, int days) {
    auto button = std::make_shared<UIButton>();
    button->setTitleForState(title, UIControlStateNormal);
    button->setAccessibilityLabel(label);
    button->addHandlerForControlEvents(
        [days](const std::shared_ptr<UIControl>& sender) {
            if (auto* picker = dynamic_cast<UIDatePicker*>(sender->superview())) {
                picker->stepDays(days);
            }
        },
        UIControlEventTouchUpInside);
    return button;
}
} // namespace

UIDatePicker::UIDatePicker()
    : previous_(stepButton("\u2039", "Previous Day", -1)), label_(std::make_shared<UILabel>()),
      next_(stepButton("\u203A", "Next Day", 1)) {
    label_->setTextAlignment(NSTextAlignment::Center);
    label_->setText(mediumDateString(date_));
    addSubview(previous_);
    addSubview(label_);
    addSubview(next_);
}

void UIDatePicker::setDate(NSDate date) {
    date_ = date;
    label_->setText(mediumDateString(date_));
}

void UIDatePicker::stepDays(int days) {
    setDate({date_.timeIntervalSince1970 + days * kDay});
    sendActionsForControlEvents(UIControlEventValueChanged);
}

void UIDatePicker::layoutSubviews() {
    const CGRect b = bounds();
    const CGFloat side = 56;
    previous_->setFrame(CGRectMake(0, 0, side, b.height()));
    label_->setFrame(CGRectMake(side, 0, std::max<CGFloat>(0, b.width() - 2 * side), b.height()));
    next_->setFrame(CGRectMake(b.width() - side, 0, side, b.height()));
}
