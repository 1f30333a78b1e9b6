#pragma once

#include "platform/views/UIView.h"

#include <string>

// How the driver names a view: its kind and, in quotes, its accessibility label, else its text.
// `button "Delete"`, `label "Omelette"`, `view`.
std::string nameOfView(const UIView& view);

// One line of the screen print: kind, label, the text when it differs from the label, and the
// state in brackets: `textField "Name" text "Pasta" [focused, editing]`.
std::string describeView(const UIView& view);

// A text field for sensitive input (a card number): the driver never repeats its text.
bool isSensitiveField(const UIView& view);

// Keys of the layer's animations that have not ended by the media clock's current time.
std::vector<std::string> runningAnimationKeys(const UIView& view);
