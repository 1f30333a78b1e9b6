#pragma once

#include "host-qt/PhoneWindow.h"
#include "platform/application/UIApplicationMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <optional>
#include <string>

// The Qt application and its phone window. Made before the launch, so that the screen's scale is
// known when the first icons are drawn; the window opens when the host runs.
class QtHost : public ApplicationHost {
  public:
    // Environment variable: when "1", the process writes the time from the host's start to its
    // first frame to standard error and ends once that frame is flushed (see
    // reportFirstFrameAndExitOnceFlushed); used to time the launch.
    static constexpr const char* kExitAfterFirstFrame = "DISHFOLIO_EXIT_AFTER_FIRST_FRAME";

    // `script`: the driver script the window acts out once it is shown.
    QtHost(int argc, char** argv, std::optional<std::string> script = std::nullopt);
    ~QtHost() override;

    int run(UIApplication& application) override;

    // The window, made on first use (tests use it without running the loop).
    PhoneWindow& window();
    double screenScale() const;

  private:
    int argc_;
    std::optional<std::string> script_;
    QElapsedTimer started_;
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<PhoneWindow> window_;
};
