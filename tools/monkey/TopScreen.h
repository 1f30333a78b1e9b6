#pragma once

#include "platform/application/UIApplication.h"

#include <memory>
#include <string>
#include <vector>

// The class of the screen a person is looking at in the app's window (the selected tab's top
// screen), or "alert" while an alert is up: the monkey's tally of where it has been.
std::string topScreenName(const UIApplication& app);

// The screen on top of the main window: the selected tab's, inside its navigation stack.
std::shared_ptr<UIViewController> topScreen(const UIApplication& app);

// Every screen of the main window: the tabs' stacks and the screens embedded in them.
std::vector<std::shared_ptr<UIViewController>> stackedScreens(const UIApplication& app);
