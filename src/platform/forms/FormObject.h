#pragma once

#include "platform/NSObject.h"
#include "platform/forms/FormField.h"
#include "platform/forms/KeyValueCoding.h"

// What the form kit accepts as a form: an ordered list of fields over keyed properties.
class FormObject : public NSObject, public KeyValueCoding {
  public:
    virtual std::vector<FormField> fields() const = 0;
};
