#pragma once

#include "platform/application/UIApplication.h"

#include <optional>
#include <string>

// What must hold after every event, whatever was done: the cart holds no two equal entries;
// every table on screen shows as many rows as its data source answers now, and the app's
// lists as many as their stores hold; the week plan has at most seven days, each of them a
// real day, planned with catalogue recipes only; every screen on a navigation stack still
// knows its stack; the screen prints. The answer is the first that does not hold.
std::optional<std::string> brokenInvariant(UIApplication& app);
