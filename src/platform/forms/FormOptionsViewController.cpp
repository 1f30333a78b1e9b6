#include "platform/forms/FormOptionsViewController.h"

FormOptionsViewController::FormOptionsViewController(std::shared_ptr<FormObject> form,
                                                     std::string key,
                                                     std::vector<std::string> options)
    : form_(std::move(form)), key_(std::move(key)), options_(std::move(options)) {}

long FormOptionsViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(options_.size());
}

std::shared_ptr<UITableViewCell>
FormOptionsViewController::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    if (path.row < 0 || path.row >= static_cast<long>(options_.size())) {
        return nullptr;
    }
    const std::string& option = options_[static_cast<std::size_t>(path.row)];
    auto cell = std::make_shared<UITableViewCell>();
    cell->textLabel()->setText(option);
    const auto value = form_->valueForKey(key_);
    const bool chosen =
        value && std::get_if<std::string>(&*value) && std::get<std::string>(*value) == option;
    cell->setAccessoryType(chosen ? UITableViewCellAccessoryType::Checkmark
                                  : UITableViewCellAccessoryType::None);
    return cell;
}

void FormOptionsViewController::tableViewDidSelectRowAtIndexPath(UITableView& table,
                                                                 const NSIndexPath& path) {
    if (path.row >= 0 && path.row < static_cast<long>(options_.size())) {
        form_->setValueForKey(options_[static_cast<std::size_t>(path.row)], key_);
    }
    table.reloadData();
}
