#include "platform/forms/FormDatePickerViewController.h"

FormDatePickerViewController::FormDatePickerViewController(std::shared_ptr<FormObject> form,
                                                           std::string key)
    : form_(std::move(form)), key_(std::move(key)) {}

void FormDatePickerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    picker_->setDatePickerMode(UIDatePickerMode::Date);
    if (auto value = form_->valueForKey(key_); value && std::holds_alternative<NSDate>(*value)) {
        picker_->setDate(std::get<NSDate>(*value));
    }
    picker_->setFrame(CGRectMake(0, 40, view()->bounds().width(), 216));
    picker_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    picker_->setAccessibilityLabel("Date");
    std::weak_ptr<FormDatePickerViewController> weak = sharedAs<FormDatePickerViewController>();
    picker_->addHandlerForControlEvents(
        [weak](const std::shared_ptr<UIControl>&) {
            if (auto screen = weak.lock()) {
                screen->form_->setValueForKey(screen->picker_->date(), screen->key_);
            }
        },
        UIControlEventValueChanged);
    view()->addSubview(picker_);
}
