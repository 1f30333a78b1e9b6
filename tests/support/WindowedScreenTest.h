#pragma once

#include "model/Stores.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/graphics/UIGraphics.h"
#include "support/ShowInWindow.h"
#include "support/StoresSetAside.h"

#include <gtest/gtest.h>
#include <memory>

// Runs each test on empty stores with the screen under test in a real window, so it gets its
// appearance calls and its tables lay out and reuse cells as on screen.
class WindowedScreenTest : public ::testing::Test {
  protected:
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    // Makes the screen the root of a navigation stack in a visible window, the only one.
    template <class Screen> std::shared_ptr<Screen> show(std::shared_ptr<Screen> screen) {
        nav_ = showInWindow(screen, {320, 568});
        return screen;
    }

    // A small picture as a recipe holds one: PNG bytes.
    static ImageData tinyPNG() {
        UIGraphicsBeginImageContextWithOptions({2, 2}, false, 1);
        auto image = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        return image ? UIImagePNGRepresentation(*image).value_or(ImageData{}) : ImageData{};
    }

    std::shared_ptr<UINavigationController> nav_;

  private:
    StoresSetAside stores_;
};
