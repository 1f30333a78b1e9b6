#pragma once

#include "NSObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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

    // Plain functions rather than std::function, so that a registration makes no temporaries.
    using MakeFunction = std::shared_ptr<NSObject> (*)();
    using IsInstanceFunction = bool (*)(const NSObject&);
    ClassInfo(std::string_view name, std::string_view superName, MakeFunction make,
              IsInstanceFunction isInstance);

    // Out of line, so that each class's registration (code run before main) stays small.
    void addOutlet(std::string_view name, std::string_view valueClass, OutletSetter set);
    void addAction(std::string_view selector, Action action);
    void addUnwindAction(std::string_view selector, UnwindAction action);
    void addReuseIdentifier(std::string_view reuseIdentifier);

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

    void add(ClassInfo&& info, std::type_index type);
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
    ClassBuilder(std::string_view name, std::string_view superName)
        : info_(name, superName, factory(), &isInstance) {}

    template <class V>
    ClassBuilder&& outlet(std::string_view name, void (T::*setter)(std::shared_ptr<V>),
                          std::string_view valueClass) && {
        info_.addOutlet(name, valueClass,
                        [setter](NSObject& owner, const std::shared_ptr<NSObject>& v) {
                            auto typed = std::dynamic_pointer_cast<V>(v);
                            if (v && !typed) {
                                return false;
                            }
                            (static_cast<T&>(owner).*setter)(std::move(typed));
                            return true;
                        });
        return std::move(*this);
    }

    ClassBuilder&& action(std::string_view selector, void (T::*method)(const Sender&)) && {
        info_.addAction(selector, [method](NSObject& target, const Sender& sender) {
            (static_cast<T&>(target).*method)(sender);
        });
        return std::move(*this);
    }

    ClassBuilder&& unwindAction(std::string_view selector,
                                void (T::*method)(UIStoryboardSegue&)) && {
        info_.addUnwindAction(selector, [method](NSObject& target, UIStoryboardSegue& segue) {
            (static_cast<T&>(target).*method)(segue);
        });
        return std::move(*this);
    }

    ClassBuilder&& dequeues(std::string_view reuseIdentifier) && {
        info_.addReuseIdentifier(reuseIdentifier);
        return std::move(*this);
    }

    ClassInfo&& take() && { return std::move(info_); }

  private:
    static ClassInfo::MakeFunction factory() {
        if constexpr (std::is_default_constructible_v<T>) {
            return [] { return std::static_pointer_cast<NSObject>(std::make_shared<T>()); };
        } else {
            return nullptr;
        }
    }

    static bool isInstance(const NSObject& o) {
        if constexpr (std::is_same_v<T, NSObject>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&o) != nullptr;
        }
    }

    ClassInfo info_;
};

struct ClassRegistration {
    template <class T> ClassRegistration(ClassBuilder<T>&& builder) { // NOLINT: implicit by design
        ClassRegistry::shared().add(std::move(builder).take(), typeid(T));
    }
};

#define DF_REGISTER_CLASS(Type, Base)                                                              \
    static const ::ClassRegistration dfRegistration##Type = ::ClassBuilder<Type>(#Type, #Base)
