#pragma once

#include "platform/application/UIApplication.h"

#include <optional>
#include <string>

// The program's run loop, supplied by whichever host is linked in: the scripted driver or the
// window host. It may refuse to start (no display), with a message for the user.
class ApplicationHost {
  public:
    virtual ~ApplicationHost() = default;
    virtual int run(UIApplication& application) = 0;
};
using ApplicationHostFactory = std::unique_ptr<ApplicationHost> (*)(int argc, char** argv,
                                                                    std::string& whyNot);
// The linked host joins at start-up, as classes join the registry.
struct ApplicationHostRegistration {
    explicit ApplicationHostRegistration(ApplicationHostFactory factory);
};

// Makes the delegate, reports the finished launch, loads "Main.storyboard" from the resources
// and shows its initial screen. The answer is the error that stopped it, if any.
std::optional<std::string> UIApplicationLaunch(const std::string& delegateClassName);

// Launches and hands control to the host; ends the process with the host's status, or with
// status 1 after one clear message when the launch fails.
int UIApplicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                      const std::optional<std::string>& delegateClassName);

template <class T> std::string NSStringFromClass() {
    return ClassRegistry::shared().nameOf(typeid(T));
}
