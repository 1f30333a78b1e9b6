#pragma once

#include "platform/driver/DriverCommand.h"
#include "platform/views/UIView.h"

#include <optional>
#include <string>

// What `expect` checks on a view it found: one line naming what differs, or nothing when the
// view has the value, text or states the check wants. A sensitive field's text is never quoted.
std::optional<std::string> whyViewDiffers(const UIView& view, const CheckCommand& check);

// Whether the app's standard output so far holds the text as a line of its own (or, for a text
// with line feeds, as lines in a row); else what it holds instead.
std::optional<std::string> whyOutputLacks(const std::string& output, const std::string& text);
