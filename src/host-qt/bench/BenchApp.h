#pragma once

#include "host-qt/QtHost.h"
#include "platform/driver/DriverCommand.h"

#include <memory>
#include <string>

// The app as `dishfolio` starts it, in this process and offscreen (unless QT_QPA_PLATFORM
// names another platform), with its window shown but no event loop running; the benchmarks then
// drive it by hand. Exits with a message when the app cannot launch.
std::unique_ptr<QtHost> launchOffscreen(int argc, char** argv);

// Taps the one control on screen with this accessibility label through the window's input
// path, or exits with a message.
void tapLabelled(PhoneWindow& window, const std::string& label, const Scopes& scopes = {});

// View controllers of the registered class, anywhere under the main window's root screen.
std::vector<std::shared_ptr<UIViewController>> controllersOfClass(const std::string& className);
