#pragma once

#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"

// Makes the screen the root of a navigation stack in a visible window of the given size, the
// application's only one, laid out, so it gets its appearance calls as on screen.
inline std::shared_ptr<UINavigationController>
showInWindow(const std::shared_ptr<UIViewController>& screen, CGSize size) {
    auto app = UIApplication::sharedApplication();
    app->resetForTesting();
    auto window = std::make_shared<UIWindow>(CGRect{{0, 0}, size});
    auto nav = UINavigationController::initWithRootViewController(screen);
    window->setRootViewController(nav);
    app->addWindow(window);
    window->makeKeyAndVisible();
    app->layoutIfNeeded();
    return nav;
}
