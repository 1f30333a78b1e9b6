#pragma once

#include "MonkeyRandom.h"
#include "platform/application/UIApplication.h"

#include <functional>
#include <optional>
#include <string>

// One user action as a line of a driver script (docs/driver.md), with a note on what it aims
// at for people reading a replay. Some actions take two events (a scroll to a row, then a tap
// on it); the second is made once the first has been played, from the screen it left.
struct MonkeyEvent {
    std::string kind; // for the tally: "tap", "type", "swipe"...
    std::string note;
    std::string line;
    std::function<std::optional<MonkeyEvent>(UIApplication&)> then = {};
};

// Picks a random action that a person could do on the screen as it is: taps on what shows and
// takes touches, touches the system cancels, drags that start on a button and leave it, tab
// switches, swipes on rows and taps on their Delete buttons, any row of a list (scrolled to
// first, so rows far down are picked as often as the first), typing into the focused field,
// caret moves and selections in it, backspace, return, slider drags, turns of a date picker's
// wheels, scrolls, back, alert buttons, waits, keys that are not text (Escape, Tab, Shift+Tab,
// Return, arrows), drags from the left edge, and while a push or pop slides, single frames of
// it. Touches are given as points, so the line does exactly what was chosen.
MonkeyEvent chooseEvent(UIApplication& app, MonkeyRandom& random);
