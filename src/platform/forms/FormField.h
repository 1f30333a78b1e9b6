#pragma once

#include "platform/views/UITextField.h"

#include <optional>
#include <string>
#include <vector>

enum class FormFieldType {
    Default, // from the property's value: text or date
    Label,   // read-only
    Text,
    Date,
    Option, // one of the options
};

// One row of a form, as the form object describes it.
struct FormField {
    std::string key;
    std::optional<std::string> header; // opens a new section with this header
    std::optional<std::string> title;  // else derived from the key
    FormFieldType type = FormFieldType::Default;
    std::vector<std::string> options;
    // Sensitive text: no predictions, no autocorrection, no keyboard memory.
    bool sensitive = false;
    // What the row holds, for the keyboard's suggestions of the person's own.
    UITextContentType contentType = UITextContentType::None;
};

// "deliveryFee" reads "Delivery Fee": the first letter upper-cased, a space before each
// upper-case letter that follows one that is not, colons dropped.
std::string formTitleFromKey(const std::string& key);
