# Typing ignores the caret: every key lands at the end of the text.
set(SOURCE_FILE src/platform/views/UITextField.cpp)
set(FROM [==[    return replaceRange(selection_, text);]==])
set(TO [==[    return replaceRange({utf16Length(text_), 0}, text);]==])
