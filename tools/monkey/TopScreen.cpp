#include "TopScreen.h"

#include "platform/application/UIAlertView.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"

#include <typeindex>

std::string topScreenName(const UIApplication& app) {
    const auto window = app.mainWindow();
    if (!window || app.keyWindow() != window) {
        return "alert";
    }
    auto screen = window->rootViewController();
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
    if (!screen) {
        return "none";
    }
    const std::string name = ClassRegistry::shared().nameOf(std::type_index(typeid(*screen)));
    return name.empty() ? "unregistered" : name;
}
