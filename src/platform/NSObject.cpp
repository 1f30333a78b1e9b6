#include "platform/NSObject.h"

#include "platform/ClassRegistry.h"

#include <typeinfo>

DF_REGISTER_CLASS(NSObject, );

std::string NSObject::className() const {
    // The most derived registered class: walk up only if this exact type is not registered.
    auto name = ClassRegistry::shared().nameOf(typeid(*this));
    return name.empty() ? "NSObject" : name;
}
