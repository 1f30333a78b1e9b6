#pragma once

#include "NSObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class UIStoryboardSegue;

using Sender = std::shared_ptr<NSObject>;

// What the interface-file loader needs to know of a class: how to make one, which
// outlets it has (and of what class), which action and unwind selectors it answers,
// and which cell reuse identifiers it dequeues from the tables it serves.
struct ClassInfo {
    using Factory = std::function<std::shared_ptr<NSObject>()>;
    using OutletSetter =
        std::function<bool(NSObject& owner, const std::shared_ptr<NSObject>& value)>;
    using Action = std::function<void(NSObject& target, const Sender& sender)>;
    using UnwindAction = std::function<void(NSObject& target, UIStoryboardSegue& segue)>;
    using Caster = std::function<bool(const NSObject&)>;

    struct Outlet {
        std::string valueClass; // registered class name the value must be a kind of
        OutletSetter set;
    };

    std::string name;
    std::string superName;
    Factory make;
    Caster isInstance;
    std::map<std::string, Outlet, std::less<>> outlets;
    std::map<std::string, Action, std::less<>> actions;
    std::map<std::string, UnwindAction, std::less<>> unwindActions;
    std::vector<std::string> reuseIdentifiers;
};

class ClassRegistry {
  public:
    static ClassRegistry& shared();

    void add(ClassInfo info, std::type_index type);
    const ClassInfo* find(std::string_view name) const;
    std::string nameOf(std::type_index type) const;
    bool isKindOf(std::string_view className, std::string_view baseName) const;

    // Lookups walk the superclass chain.
    const ClassInfo::Outlet* outlet(std::string_view className, std::string_view name) const;
    const ClassInfo::Action* action(std::string_view className, std::string_view selector) const;
    const ClassInfo::UnwindAction* unwindAction(std::string_view className,
                                                std::string_view selector) const;
    bool anyClassHasUnwindAction(std::string_view selector) const;
    std::vector<std::string> reuseIdentifiers(std::string_view className) const;

    std::shared_ptr<NSObject> make(std::string_view className) const;

  private:
    // Looks the key up in one of the class's tables, then in its superclasses'.
    template <class Map>
    const typename Map::mapped_type* inherited(std::string_view className, Map ClassInfo::*table,
                                               std::string_view key) const;

    std::map<std::string, ClassInfo, std::less<>> classes_;
    std::map<std::type_index, std::string> names_;
};

// Binds a class's name, outlets and selectors; it joins the registry when the builder
// is converted to a ClassRegistration (see DF_REGISTER_CLASS).
template <class T> class ClassBuilder {
  public:
    ClassBuilder(std::string name, std::string superName) {
        info_.name = std::move(name);
        info_.superName = std::move(superName);
        if constexpr (std::is_default_constructible_v<T>) {
            info_.make = [] { return std::static_pointer_cast<NSObject>(std::make_shared<T>()); };
        }
        info_.isInstance = [](const NSObject& o) {
            if constexpr (std::is_same_v<T, NSObject>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&o) != nullptr;
            }
        };
    }

    template <class V>
    ClassBuilder&& outlet(const std::string& name, void (T::*setter)(std::shared_ptr<V>),
                          const std::string& valueClass) && {
        info_.outlets[name] = {valueClass,
                               [setter](NSObject& owner, const std::shared_ptr<NSObject>& v) {
                                   auto typed = std::dynamic_pointer_cast<V>(v);
                                   if (v && !typed) {
                                       return false;
                                   }
                                   (static_cast<T&>(owner).*setter)(std::move(typed));
                                   return true;
                               }};
        return std::move(*this);
    }

    ClassBuilder&& action(const std::string& selector, void (T::*method)(const Sender&)) && {
        info_.actions[selector] = [method](NSObject& target, const Sender& sender) {
            (static_cast<T&>(target).*method)(sender);
        };
        return std::move(*this);
    }

    ClassBuilder&& unwindAction(const std::string& selector,
                                void (T::*method)(UIStoryboardSegue&)) && {
        info_.unwindActions[selector] = [method](NSObject& target, UIStoryboardSegue& segue) {
            (static_cast<T&>(target).*method)(segue);
        };
        return std::move(*this);
    }

    ClassBuilder&& dequeues(std::string reuseIdentifier) && {
        info_.reuseIdentifiers.push_back(std::move(reuseIdentifier));
        return std::move(*this);
    }

    ClassInfo&& take() && { return std::move(info_); }

  private:
    ClassInfo info_;
};

struct ClassRegistration {
    template <class T> ClassRegistration(ClassBuilder<T>&& builder) { // NOLINT: implicit by design
        ClassRegistry::shared().add(std::move(builder).take(), typeid(T));
    }
};

#define DF_REGISTER_CLASS(Type, Base)                                                              \
    static const ::ClassRegistration dfRegistration##Type = ::ClassBuilder<Type>(#Type, #Base)
