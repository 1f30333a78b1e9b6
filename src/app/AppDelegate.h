/*
 * Declares the application's delegate, which takes the launch call and shares ownership of the
 * window; the pointer is null until setWindow is given one.
 */
#pragma once

#include "platform/application/UIApplication.h"

class AppDelegate : public UIResponder, public UIApplicationDelegate {
  public:
    bool applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                  const LaunchOptions& options) override;

    std::shared_ptr<UIWindow> window() const override { return window_; }
    void setWindow(std::shared_ptr<UIWindow> window) override { window_ = std::move(window); }

  private:
    std::shared_ptr<UIWindow> window_;
};
