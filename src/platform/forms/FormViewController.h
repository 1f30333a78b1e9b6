#pragma once

#include "platform/controllers/UITableViewController.h"
#include "platform/forms/FormController.h"

// A table screen built from a form object (see FormController).
class FormViewController : public UITableViewController {
  public:
    FormViewController();
    FormController& formController() { return *formController_; }
    void loadView() override;
    void viewWillAppear(bool animated) override;

  private:
    std::shared_ptr<FormController> formController_;
};
