# A selection made in the window's line edit reaches the field as a bare caret.
set(SOURCE_FILE src/host-qt/TextOverlay.cpp)
set(FROM [==[    field->setSelectedRange(shown);]==])
set(TO [==[    field->setSelectedRange({shown.location, 0});]==])
