#pragma once

#include "host-qt/PhoneWindow.h"
#include "platform/driver/Driver.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>

// Acts out a driver script on the window, one line per turn of Qt's event loop, so every step
// is painted as a person would see it. `screenshot FILE.png` saves the window at the screen's
// scale; `wait SECONDS` lets the window run (animations move) for that long.
class WindowScript {
  public:
    WindowScript(PhoneWindow& window, std::unique_ptr<std::istream> script);

    // Schedules the first line; the event loop ends with the driver's exit status.
    void start();

  private:
    void nextLine();
    std::optional<std::string> saveScreenshot(const std::string& path);
    void letTimePass(double seconds);

    PhoneWindow& window_;
    std::unique_ptr<std::istream> script_;
    Driver driver_;
    int status_ = Driver::kSuccess;
};
