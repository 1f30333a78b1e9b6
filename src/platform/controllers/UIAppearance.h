#pragma once

#include "platform/UIColor.h"

#include <map>
#include <optional>
#include <string>

// Text attributes by name, as the platform's dictionaries carry them; only colours are used.
using NSDictionary = std::map<std::string, UIColor>;
inline const std::string NSForegroundColorAttributeName = "NSColor";

// Process-wide looks that bars and items take when they are shown.
struct UINavigationBarAppearance {
    std::optional<UIColor> barTintColor;
    std::optional<UIColor> tintColor;
    NSDictionary titleTextAttributes;

    void setBarTintColor(UIColor c) { barTintColor = c; }
    void setTintColor(UIColor c) { tintColor = c; }
    void setTitleTextAttributes(NSDictionary a) { titleTextAttributes = std::move(a); }
};

struct UITabBarAppearance {
    std::optional<UIColor> barTintColor;
    std::optional<UIColor> tintColor;

    void setBarTintColor(UIColor c) { barTintColor = c; }
    void setTintColor(UIColor c) { tintColor = c; }
};

struct UITabBarItemAppearance {
    std::map<unsigned, NSDictionary> titleTextAttributes;

    void setTitleTextAttributesForState(NSDictionary a, unsigned state) {
        titleTextAttributes[state] = std::move(a);
    }
    // The state's colour, else the normal state's.
    std::optional<UIColor> titleColorForState(unsigned state) const;
};
