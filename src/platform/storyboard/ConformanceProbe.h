#pragma once

#include "platform/NSObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Whether a registered class adopts a protocol (a table data source, a text field delegate).
// The registry knows names and outlets but not protocols, so one instance per class, made
// through the registry and then dropped, answers; classes that the interface file makes have
// default constructors that only set their initial values.
class ConformanceProbe {
  public:
    template <class Protocol> bool conforms(std::string_view className) {
        return dynamic_cast<Protocol*>(instance(className)) != nullptr;
    }

  private:
    NSObject* instance(std::string_view className);

    std::map<std::string, std::shared_ptr<NSObject>, std::less<>> instances_;
};
