#include "platform/forms/FormController.h"

#include "platform/application/KeyboardFocus.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/forms/FormCells.h"
#include "platform/forms/FormDatePickerViewController.h"
#include "platform/forms/FormOptionsViewController.h"

namespace {
const std::string kValueCell = "FormValueCell";
const std::string kTextCell = "FormTextCell";
} // namespace

void FormController::setForm(std::shared_ptr<FormObject> form) {
    form_ = std::move(form);
    sections_.clear();
    if (!form_) {
        return;
    }
    for (auto& field : form_->fields()) {
        if (field.header || sections_.empty()) {
            sections_.push_back({field.header, {}});
        }
        sections_.back().fields.push_back(std::move(field));
    }
}

void FormController::attach(UITableView& table) {
    table.registerPrototype(kValueCell, [] { return std::make_shared<FormValueCell>(); });
    table.registerPrototype(kTextCell, [] { return std::make_shared<FormTextCell>(); });
    table.setDataSource(sharedAs<UITableViewDataSource>());
    table.setDelegate(sharedAs<UITableViewDelegate>());
}

const FormField* FormController::fieldAt(const NSIndexPath& path) const {
    if (path.section < 0 || path.section >= static_cast<long>(sections_.size())) {
        return nullptr;
    }
    const auto& fields = sections_[static_cast<std::size_t>(path.section)].fields;
    if (path.row < 0 || path.row >= static_cast<long>(fields.size())) {
        return nullptr;
    }
    return &fields[static_cast<std::size_t>(path.row)];
}

long FormController::numberOfSectionsInTableView(UITableView&) {
    return static_cast<long>(sections_.size());
}

long FormController::tableViewNumberOfRowsInSection(UITableView&, long section) {
    if (section < 0 || section >= static_cast<long>(sections_.size())) {
        return 0;
    }
    return static_cast<long>(sections_[static_cast<std::size_t>(section)].fields.size());
}

std::shared_ptr<UITableViewCell>
FormController::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) {
    const FormField* field = fieldAt(path);
    if (!field || !form_) {
        return nullptr;
    }
    const bool text = resolvedFieldType(*form_, *field) == FormFieldType::Text;
    auto cell = std::dynamic_pointer_cast<FormCell>(
        table.dequeueReusableCellWithIdentifier(text ? kTextCell : kValueCell));
    if (cell) {
        cell->bind(form_, *field);
    }
    if (auto textCell = std::dynamic_pointer_cast<FormTextCell>(cell)) {
        textCell->textField()->setDelegate(sharedAs<UITextFieldDelegate>());
        textCell->textField()->setReturnKeyType(textRowAfter(path) ? UIReturnKeyType::Next
                                                                   : UIReturnKeyType::Done);
    }
    return cell;
}

std::optional<std::string> FormController::tableViewTitleForHeaderInSection(UITableView&,
                                                                            long section) {
    if (section < 0 || section >= static_cast<long>(sections_.size())) {
        return std::nullopt;
    }
    return sections_[static_cast<std::size_t>(section)].header;
}

std::optional<NSIndexPath>
FormController::tableViewWillSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    const FormField* field = fieldAt(path);
    if (!field || !form_) {
        return std::nullopt;
    }
    const FormFieldType type = resolvedFieldType(*form_, *field);
    if (type == FormFieldType::Date || type == FormFieldType::Option) {
        return path;
    }
    return std::nullopt;
}

void FormController::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) {
    table.deselectRowAtIndexPathAnimated(path, true);
    const FormField* field = fieldAt(path);
    auto screen = screen_.lock();
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!field || !form_ || !nav) {
        return;
    }
    const std::string title = field->title.value_or(formTitleFromKey(field->key));
    std::shared_ptr<UIViewController> picker;
    if (resolvedFieldType(*form_, *field) == FormFieldType::Date) {
        picker = std::make_shared<FormDatePickerViewController>(form_, field->key);
    } else {
        picker = std::make_shared<FormOptionsViewController>(form_, field->key, field->options);
    }
    picker->setTitle(title);
    nav->pushViewControllerAnimated(picker, true);
}

bool FormController::isTextRow(const NSIndexPath& path) const {
    const FormField* field = fieldAt(path);
    return field && form_ && resolvedFieldType(*form_, *field) == FormFieldType::Text;
}

std::optional<NSIndexPath> FormController::textRowAfter(const NSIndexPath& path) const {
    NSIndexPath next = path;
    for (++next.row; next.section < static_cast<long>(sections_.size());
         ++next.section, next.row = 0) {
        const auto rows =
            static_cast<long>(sections_[static_cast<std::size_t>(next.section)].fields.size());
        for (; next.row < rows; ++next.row) {
            if (isTextRow(next)) {
                return next;
            }
        }
    }
    return std::nullopt;
}

bool FormController::tableViewCanFocusRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    return isTextRow(path);
}

bool FormController::textFieldShouldReturn(UITextField& field) {
    auto* cell = enclosingView<FormTextCell>(&field);
    auto* table = cell ? cell->tableView() : nullptr;
    const auto path = table ? table->indexPathForCell(*cell) : std::nullopt;
    const auto next = path ? textRowAfter(*path) : std::nullopt;
    if (!next || !focusRow(*table, *next, FocusHeading::Next)) {
        field.resignFirstResponder();
    }
    return false;
}
