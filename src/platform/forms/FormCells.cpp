#include "platform/forms/FormCells.h"

#include <cmath>

void FormCell::bind(const std::shared_ptr<FormObject>& form, const FormField& field) {
    form_ = form;
    key_ = field.key;
    // Scripts find a row by its key, whatever its title says.
    setAccessibilityIdentifier(field.key);
    textLabel()->setText(field.title.value_or(formTitleFromKey(field.key)));
}

FormFieldType resolvedFieldType(const FormObject& form, const FormField& field) {
    if (field.type != FormFieldType::Default) {
        return field.type;
    }
    auto value = form.valueForKey(field.key);
    if (!value) {
        return FormFieldType::Text;
    }
    const bool date = std::holds_alternative<NSDate>(*value);
    wipeValue(*value);
    return date ? FormFieldType::Date : FormFieldType::Text;
}

std::string formValueText(const FormObject& form, const std::string& key) {
    auto value = form.valueForKey(key);
    if (!value) {
        return {};
    }
    if (const auto* date = std::get_if<NSDate>(&*value)) {
        return mediumDateString(*date);
    }
    return std::move(std::get<std::string>(*value));
}

void FormValueCell::bind(const std::shared_ptr<FormObject>& form, const FormField& field) {
    FormCell::bind(form, field);
    detailTextLabel()->setText(formValueText(*form, field.key));
    const FormFieldType type = resolvedFieldType(*form, field);
    const bool opens = type == FormFieldType::Date || type == FormFieldType::Option;
    setSelectionStyle(opens ? UITableViewCellSelectionStyle::Default
                            : UITableViewCellSelectionStyle::None);
    setAccessoryType(type == FormFieldType::Option
                         ? UITableViewCellAccessoryType::DisclosureIndicator
                         : UITableViewCellAccessoryType::None);
}

FormTextCell::FormTextCell() : field_(std::make_shared<UITextField>()) {
    setSelectionStyle(UITableViewCellSelectionStyle::None);
    field_->setAutocapitalizationType(UITextAutocapitalizationType::Sentences);
    field_->addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            if (auto* cell = enclosingView<FormTextCell>(sender.get())) {
                cell->writeBack();
            }
        },
        UIControlEventEditingChanged);
    contentView()->addSubview(field_);
}

void FormTextCell::bind(const std::shared_ptr<FormObject>& form, const FormField& field) {
    FormCell::bind(form, field);
    field_->setText(formValueText(*form, field.key));
    field_->setAccessibilityLabel(textLabel()->text());
    field_->setAccessibilityIdentifier(field.key);
    field_->setSecureTextEntry(false);
    field_->setSensitiveInput(field.sensitive);
    field_->setTextContentType(field.sensitive ? UITextContentType::None : field.contentType);
    field_->setAutocorrectionType(field.sensitive ? UITextAutocorrectionType::No
                                                  : UITextAutocorrectionType::Default);
    field_->setSpellCheckingType(field.sensitive ? UITextSpellCheckingType::No
                                                 : UITextSpellCheckingType::Default);
}

void FormTextCell::writeBack() {
    if (auto form = form_.lock()) {
        KeyValue value(field_->text());
        form->setValueForKey(value, key_);
        wipeValue(value);
    }
}

void FormTextCell::layoutSubviews() {
    FormCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    const CGFloat split = std::floor(b.width() * 0.4);
    textLabel()->setFrame(CGRectMake(15, 0, split - 15, b.height()));
    field_->setFrame(
        CGRectMake(split, 6, std::max<CGFloat>(0, b.width() - split - 15), b.height() - 12));
}
