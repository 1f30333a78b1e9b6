#include "platform/application/UIApplicationMain.h"

#include "platform/Resources.h"
#include "platform/storyboard/UIStoryboard.h"

#include <cstdio>
#include <cstdlib>

namespace {
ApplicationHostFactory& hostFactory() {
    static ApplicationHostFactory factory = nullptr;
    return factory;
}
} // namespace

ApplicationHostRegistration::ApplicationHostRegistration(ApplicationHostFactory factory) {
    hostFactory() = factory;
}

std::optional<std::string> UIApplicationLaunch(const std::string& delegateClassName) {
    auto app = UIApplication::sharedApplication();
    auto delegate = std::dynamic_pointer_cast<UIApplicationDelegate>(
        ClassRegistry::shared().make(delegateClassName));
    if (!delegate) {
        return "no application delegate class named \"" + delegateClassName + "\"";
    }
    app->setDelegate(delegate);
    if (!delegate->applicationDidFinishLaunchingWithOptions(*app, {})) {
        return "the application delegate refused to finish launching";
    }
    auto loaded = UIStoryboard::load(resourceDirectory() / "Main.storyboard");
    if (auto* error = std::get_if<StoryboardError>(&loaded)) {
        return error->message;
    }
    auto storyboard = std::get<std::shared_ptr<UIStoryboard>>(loaded);
    auto root = storyboard->instantiateInitialViewController();
    if (!root) {
        return "Main.storyboard: no initial scene";
    }
    auto window = std::make_shared<UIWindow>(CGRect{{0, 0}, UIApplication::screenSize()});
    delegate->setWindow(window);
    app->addWindow(window);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return std::nullopt;
}

int UIApplicationMain(int argc, char** argv, const std::optional<std::string>&,
                      const std::optional<std::string>& delegateClassName) {
    std::string whyNot = "no application host is linked in";
    auto host = hostFactory() ? hostFactory()(argc, argv, whyNot) : nullptr;
    if (!host) {
        std::fprintf(stderr, "%s\n", whyNot.c_str());
        std::exit(1);
    }
    if (auto error = UIApplicationLaunch(delegateClassName.value_or(""))) {
        std::fprintf(stderr, "%s\n", error->c_str());
        std::exit(1);
    }
    std::exit(host->run(*UIApplication::sharedApplication()));
}
