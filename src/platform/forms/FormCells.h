#pragma once

#include "platform/forms/FormField.h"
#include "platform/forms/FormObject.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"

// A row of a form screen, bound to one field of a form object.
class FormCell : public UITableViewCell {
  public:
    using UITableViewCell::UITableViewCell;
    // Shows the field's title and the form's current value for its key.
    virtual void bind(const std::shared_ptr<FormObject>& form, const FormField& field);
    const std::string& key() const { return key_; }

  protected:
    std::weak_ptr<FormObject> form_;
    std::string key_;
};

// The title with the value beside it: read-only labels, dates and options.
class FormValueCell : public FormCell {
  public:
    FormValueCell() : FormCell(UITableViewCellStyle::Value1) {}
    void bind(const std::shared_ptr<FormObject>& form, const FormField& field) override;
};

// The title and a single-line text field; every change is written back at once.
class FormTextCell : public FormCell {
  public:
    FormTextCell();
    void bind(const std::shared_ptr<FormObject>& form, const FormField& field) override;
    const std::shared_ptr<UITextField>& textField() const { return field_; }
    void layoutSubviews() override;

  private:
    void writeBack();
    std::shared_ptr<UITextField> field_;
};

// The row kind a field shows as, resolving "from the property" by the value's type.
FormFieldType resolvedFieldType(const FormObject& form, const FormField& field);
std::string formValueText(const FormObject& form, const std::string& key);
