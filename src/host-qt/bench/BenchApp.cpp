#include "host-qt/bench/BenchApp.h"

#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewFinder.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "benchmark: %s\n", why.c_str());
    std::exit(1);
}

void collect(const std::shared_ptr<UIViewController>& controller, const std::string& className,
             std::vector<std::shared_ptr<UIViewController>>& out) {
    if (controller->className() == className) {
        out.push_back(controller);
    }
    for (const auto& child : controller->childViewControllers()) {
        collect(child, className, out);
    }
}
} // namespace

std::unique_ptr<QtHost> launchOffscreen(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    auto host = std::make_unique<QtHost>(argc, argv);
    if (auto error = UIApplicationLaunch("AppDelegate")) {
        fail("the app did not launch: " + *error);
    }
    host->window().show();
    QCoreApplication::processEvents();
    return host;
}

void tapLabelled(PhoneWindow& window, const std::string& label, const Scopes& scopes) {
    auto& app = *UIApplication::sharedApplication();
    app.layoutIfNeeded();
    ViewFinder finder(app);
    const auto found = finder.search({[&](const UIView& v) { return labelled(v, label); }, scopes},
                                     ViewFinder::Afterwards::StayScrolled);
    if (found.size() != 1) {
        fail("expected one control labelled \"" + label + "\", found " +
             std::to_string(found.size()));
    }
    const CGPoint centre = TouchInput::centreInWindow(*found.front());
    window.deliver([&] {
        app.touchDown(centre);
        app.touchUp(centre);
    });
}

std::vector<std::shared_ptr<UIViewController>> controllersOfClass(const std::string& className) {
    std::vector<std::shared_ptr<UIViewController>> out;
    if (auto window = UIApplication::sharedApplication()->mainWindow();
        window && window->rootViewController()) {
        collect(window->rootViewController(), className, out);
    }
    return out;
}
