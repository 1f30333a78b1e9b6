#pragma once

#include "MonkeyRandom.h"
#include "platform/application/UIApplication.h"

#include <string>

// One user action as a line of a driver script (docs/driver.md), with a note on what it aims
// at for people reading a replay.
struct MonkeyEvent {
    std::string kind; // for the tally: "tap", "type", "swipe"...
    std::string note;
    std::string line;
};

// Picks a random action that a person could do on the screen as it is: taps on what shows and
// takes touches, tab switches, swipes on rows and taps on their Delete buttons, typing into the
// focused field, backspace, return, slider drags, scrolls, back, alert buttons, waits.
// Touches are given as points, so the line does exactly what was chosen.
MonkeyEvent chooseEvent(UIApplication& app, MonkeyRandom& random);
