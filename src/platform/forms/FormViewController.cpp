#include "platform/forms/FormViewController.h"

DF_REGISTER_CLASS(FormViewController, UITableViewController);

FormViewController::FormViewController() : formController_(std::make_shared<FormController>()) {}

void FormViewController::loadView() {
    auto table = std::make_shared<UITableView>(UITableViewStyle::Grouped);
    formController_->attach(*table);
    formController_->setScreen(sharedAs<UIViewController>());
    setView(table);
}

void FormViewController::viewWillAppear(bool animated) {
    UITableViewController::viewWillAppear(animated);
    // A picker may have changed a value meanwhile.
    tableView()->reloadData();
}
