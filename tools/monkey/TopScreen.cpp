#include "TopScreen.h"

#include "platform/application/UIAlertView.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeindex>

std::shared_ptr<UIViewController> topScreen(const UIApplication& app) {
    const auto window = app.mainWindow();
    auto screen = window ? window->rootViewController() : nullptr;
    for (int depth = 0; screen && depth < 16; ++depth) {
        std::shared_ptr<UIViewController> inner;
        if (const auto* tabs = dynamic_cast<const UITabBarController*>(screen.get())) {
            inner = tabs->selectedViewController();
        } else if (const auto* nav = dynamic_cast<const UINavigationController*>(screen.get())) {
            inner = nav->topViewController();
        }
        if (!inner) {
            break;
        }
        screen = inner;
    }
    return screen;
}

std::vector<std::shared_ptr<UIViewController>> stackedScreens(const UIApplication& app) {
    std::vector<std::shared_ptr<UIViewController>> out;
    const auto window = app.mainWindow();
    std::vector<std::shared_ptr<UIViewController>> pending;
    if (window && window->rootViewController()) {
        pending.push_back(window->rootViewController());
    }
    while (!pending.empty() && out.size() < 256) {
        auto screen = pending.back();
        pending.pop_back();
        out.push_back(screen);
        if (const auto* nav = dynamic_cast<const UINavigationController*>(screen.get())) {
            pending.insert(pending.end(), nav->viewControllers().begin(),
                           nav->viewControllers().end());
        } else {
            pending.insert(pending.end(), screen->childViewControllers().begin(),
                           screen->childViewControllers().end());
        }
    }
    return out;
}

std::string topScreenName(const UIApplication& app) {
    const auto window = app.mainWindow();
    if (!window || app.keyWindow() != window) {
        return "alert";
    }
    const auto screen = topScreen(app);
    if (!screen) {
        return "none";
    }
    const std::string name = ClassRegistry::shared().nameOf(std::type_index(typeid(*screen)));
    if (!name.empty()) {
        return name;
    }
    // Screens made in code (the form kit's pickers) are not in the registry.
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, &status);
    const std::string demangled = status == 0 && plain ? plain : "unregistered";
    std::free(plain);
    return demangled;
}
