#pragma once

#include "platform/application/UIApplication.h"

#include <string>

// The class of the screen a person is looking at in the app's window (the selected tab's top
// screen), or "alert" while an alert is up: the monkey's tally of where it has been.
std::string topScreenName(const UIApplication& app);
