#pragma once

#include "platform/controllers/UIViewController.h"
#include "platform/forms/FormObject.h"
#include "platform/views/UIDatePicker.h"

// A date picker in date mode; every change is written into the form at once.
class FormDatePickerViewController : public UIViewController {
  public:
    FormDatePickerViewController(std::shared_ptr<FormObject> form, std::string key);
    void viewDidLoad() override;
    const std::shared_ptr<UIDatePicker>& datePicker() const { return picker_; }
    const std::shared_ptr<FormObject>& form() const { return form_; }
    const std::string& key() const { return key_; }

  private:
    std::shared_ptr<FormObject> form_;
    std::string key_;
    std::shared_ptr<UIDatePicker> picker_ = std::make_shared<UIDatePicker>();
};
