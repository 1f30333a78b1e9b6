#pragma once

#include "app/DishfolioTabBarController.h"
#include "model/Stores.h"
#include "platform/application/UIApplicationMain.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/Driver.h"
#include "platform/forms/FormViewController.h"
#include "search/SearchViewController.h"
#include "support/StoresSetAside.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>

// The real app, launched in-process on fresh stores, driven by script lines as a user would.
class LaunchedAppTest : public ::testing::Test {
  public:
    void TearDown() override { app->resetForTesting(); }

    // A fresh launch on fresh stores, on the preview's screen.
    void relaunch() {
        app->resetForTesting();
        launchOnFreshStores();
    }
    // The same on another phone's screen.
    void relaunchOn(CGSize screen, UIEdgeInsets safeArea) {
        app->resetForTesting();
        app->setScreen(screen, safeArea);
        launchOnFreshStores();
    }

    // Runs the script's lines until one fails; what the driver said.
    std::string run(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            if (driver.runLine(line) != Driver::LineResult::Done) {
                break;
            }
        }
        return std::exchange(said, {}).str();
    }

    std::shared_ptr<UINavigationController> tab(std::size_t index) const {
        auto tabs =
            std::dynamic_pointer_cast<UITabBarController>(app->mainWindow()->rootViewController());
        return std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers()[index]);
    }
    std::shared_ptr<SearchViewController> searchScreen() const {
        return std::dynamic_pointer_cast<SearchViewController>(tab(2)->viewControllers().front());
    }
    std::string formText(const std::string& key) const {
        auto screen = std::dynamic_pointer_cast<FormViewController>(tab(3)->topViewController());
        auto& form = screen->formController().form();
        return std::get<std::string>(*form->valueForKey(key));
    }

    std::optional<StoresSetAside> stores_;

    std::shared_ptr<UIApplication> app = UIApplication::sharedApplication();
    std::ostringstream said;
    Driver driver{*app, said};

  private:
    void launchOnFreshStores() {
        stores_.reset();
        stores_.emplace();
        auto error = UIApplicationLaunch("AppDelegate");
        ASSERT_FALSE(error) << *error;
    }
};
