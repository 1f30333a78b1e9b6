#pragma once

#include "host-qt/PhoneWindow.h"
#include "platform/application/UIApplicationMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <string>

// The Qt application and its phone window. Made before the launch, so that the screen's scale is
// known when the first icons are drawn; the window opens when the host runs.
class QtHost : public ApplicationHost {
  public:
    // Environment variable: when "1", the process ends once its first frame is flushed (see
    // exitOnceThisFrameIsFlushed) and writes the time it took from the host's start to standard
    // error; used to time the launch.
    static constexpr const char* kExitAfterFirstFrame = "DISHFOLIO_EXIT_AFTER_FIRST_FRAME";

    QtHost(int argc, char** argv);
    ~QtHost() override;

    int run(UIApplication& application) override;

    // The window, made on first use (tests use it without running the loop).
    PhoneWindow& window();
    double screenScale() const;

  private:
    int argc_;
    QElapsedTimer started_;
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<PhoneWindow> window_;
};
