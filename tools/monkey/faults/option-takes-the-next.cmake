# A chosen option row sets the option below it.
set(SOURCE_FILE src/platform/forms/FormOptionsViewController.cpp)
set(FROM [==[        form_->setValueForKey(options_[static_cast<std::size_t>(path.row)], key_);]==])
set(TO [==[        form_->setValueForKey(options_[static_cast<std::size_t>(path.row + 1) % options_.size()],
                              key_);]==])
