# The date picker writes the day before the one it shows into the form.
set(SOURCE_FILE src/platform/forms/FormDatePickerViewController.cpp)
set(FROM [==[                screen->form_->setValueForKey(screen->picker_->date(), screen->key_);]==])
set(TO [==[                screen->form_->setValueForKey(
                    NSDate{screen->picker_->date().timeIntervalSince1970 - 86400}, screen->key_);]==])
