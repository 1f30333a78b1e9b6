#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>

class UITextField;

// What the focused field should hold after a keystroke or a caret move, worked out from the
// text and selection it held before, independently of the field's own editing: a typed key
// replaces the selection and leaves the caret after it (a byte that is not UTF-8 arrives as
// U+FFFD), backspace removes the selection or the code point before the caret, a caret or a
// selection lands on character boundaries.
struct FieldState {
    std::string text;
    NSRange selection{};
    friend bool operator==(const FieldState&, const FieldState&) = default;
};

FieldState stateOf(const UITextField& field);
FieldState afterTyping(FieldState state, const std::string& typed);
FieldState afterBackspaces(FieldState state, long count);
FieldState afterCaret(FieldState state, long position);
FieldState afterSelect(FieldState state, long from, long count, bool all);
