#include "platform/ClassRegistry.h"

#include <typeinfo>

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry registry;
    return registry;
}

ClassInfo::ClassInfo(std::string_view name, std::string_view superName, MakeFunction make,
                     IsInstanceFunction isInstance)
    : name(name), superName(superName), make(make), isInstance(isInstance) {}

void ClassInfo::addOutlet(std::string_view name, std::string_view valueClass, OutletSetter set) {
    outlets.insert_or_assign(std::string(name), Outlet{std::string(valueClass), std::move(set)});
}

void ClassInfo::addAction(std::string_view selector, Action action) {
    actions.insert_or_assign(std::string(selector), std::move(action));
}

void ClassInfo::addUnwindAction(std::string_view selector, UnwindAction action) {
    unwindActions.insert_or_assign(std::string(selector), std::move(action));
}

void ClassInfo::addReuseIdentifier(std::string_view reuseIdentifier) {
    reuseIdentifiers.emplace_back(reuseIdentifier);
}

void ClassRegistry::add(ClassInfo&& info, std::type_index type) {
    names_[type] = info.name;
    auto name = info.name;
    classes_.insert_or_assign(std::move(name), std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it != classes_.end() ? &it->second : nullptr;
}

std::string ClassRegistry::nameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it != names_.end() ? it->second : std::string();
}

bool ClassRegistry::isKindOf(std::string_view className, std::string_view baseName) const {
    for (const ClassInfo* c = find(className); c; c = find(c->superName)) {
        if (c->name == baseName) {
            return true;
        }
    }
    return false;
}

template <class Map>
const typename Map::mapped_type* ClassRegistry::inherited(std::string_view className,
                                                          Map ClassInfo::*table,
                                                          std::string_view key) const {
    for (const ClassInfo* c = find(className); c; c = find(c->superName)) {
        if (auto it = (c->*table).find(key); it != (c->*table).end()) {
            return &it->second;
        }
    }
    return nullptr;
}

const ClassInfo::Outlet* ClassRegistry::outlet(std::string_view className,
                                               std::string_view name) const {
    return inherited(className, &ClassInfo::outlets, name);
}

const ClassInfo::Action* ClassRegistry::action(std::string_view className,
                                               std::string_view selector) const {
    return inherited(className, &ClassInfo::actions, selector);
}

const ClassInfo::UnwindAction* ClassRegistry::unwindAction(std::string_view className,
                                                           std::string_view selector) const {
    return inherited(className, &ClassInfo::unwindActions, selector);
}

bool ClassRegistry::anyClassHasUnwindAction(std::string_view selector) const {
    for (const auto& [name, info] : classes_) {
        if (info.unwindActions.contains(selector)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ClassRegistry::reuseIdentifiers(std::string_view className) const {
    std::vector<std::string> ids;
    for (const ClassInfo* c = find(className); c; c = find(c->superName)) {
        ids.insert(ids.end(), c->reuseIdentifiers.begin(), c->reuseIdentifiers.end());
    }
    return ids;
}

std::shared_ptr<NSObject> ClassRegistry::make(std::string_view className) const {
    const ClassInfo* c = find(className);
    return c && c->make ? c->make() : nullptr;
}
