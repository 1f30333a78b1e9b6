#include "platform/storyboard/ConformanceProbe.h"

#include "platform/ClassRegistry.h"

NSObject* ConformanceProbe::instance(std::string_view className) {
    auto it = instances_.find(className);
    if (it == instances_.end()) {
        it = instances_.emplace(std::string(className), ClassRegistry::shared().make(className))
                 .first;
    }
    return it->second.get();
}
