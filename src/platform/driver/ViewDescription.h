#pragma once

#include "platform/views/UIView.h"

#include <string>

// How the driver's messages name a view: its kind and, in quotes, what a person calls it, cut
// to a readable length. `button "Delete"`, `label "Omelette"`, `image "Omelette"`, `view`.
std::string nameOfView(const UIView& view);

// One line of the screen print, read from the view's accessibility description: kind, name,
// the shown text when it differs from the name, the image's name, the accessory and the state
// in brackets: `button "Cart" image "In cart"`, `cell "Morning" accessory checkmark [checked]`.
std::string describeView(const UIView& view);

// A text field for sensitive input (a card number): the driver never repeats its text.
bool isSensitiveField(const UIView& view);

// Keys of the layer's animations that have not ended by the media clock's current time.
std::vector<std::string> runningAnimationKeys(const UIView& view);
