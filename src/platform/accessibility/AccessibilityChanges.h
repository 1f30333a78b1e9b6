#pragma once

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/application/UIApplication.h"

#include <map>
#include <memory>
#include <vector>

// A change a screen reader announces, found by comparing the accessible tree with how it was.
struct AccessibilityChange {
    enum class Kind {
        Focus,        // the view became the first responder
        NameChanged,  // what it is called changed
        ValueChanged, // its value changed (a slider moved, text typed, an icon's state)
        SelectionChanged,
        StateChanged,    // checked or disabled changed
        AlertShown,      // an alert came on screen
        ChildrenChanged, // its elements changed; a null view is the top of the tree
    };
    Kind kind;
    std::shared_ptr<UIView> view;
    // How the view was described before the change; the first description for a new alert.
    AccessibilityDescription before;
};

// Watches the accessible tree of the application's windows: each update answers what changed
// since the last one, in tree order, so the host can send the events as they happen.
class AccessibilityChangeTracker {
  public:
    std::vector<AccessibilityChange> update(const UIApplication& app);

  private:
    struct Seen {
        std::weak_ptr<UIView> view;
        AccessibilityDescription description;
        std::vector<const UIView*> children;
    };

    std::map<const UIView*, Seen> seen_;
    std::vector<const UIView*> top_;
    std::weak_ptr<UIView> focused_;
};
