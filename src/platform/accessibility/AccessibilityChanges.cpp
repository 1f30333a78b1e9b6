#include "platform/accessibility/AccessibilityChanges.h"

#include "platform/accessibility/AccessibleTree.h"

namespace {
std::vector<const UIView*> identities(const std::vector<std::shared_ptr<UIView>>& views) {
    std::vector<const UIView*> out;
    out.reserve(views.size());
    for (const auto& v : views) {
        out.push_back(v.get());
    }
    return out;
}

bool otherStatesDiffer(const AccessibilityStates& a, const AccessibilityStates& b) {
    return a.checked != b.checked || a.disabled != b.disabled;
}
} // namespace

std::vector<AccessibilityChange> AccessibilityChangeTracker::update(const UIApplication& app) {
    using Kind = AccessibilityChange::Kind;
    std::vector<AccessibilityChange> changes;
    std::map<const UIView*, Seen> now;
    std::vector<std::shared_ptr<UIView>> top;
    for (const auto& window : app.windows()) {
        if (isShownInHierarchy(*window)) {
            const auto elements = accessibleChildren(*window);
            top.insert(top.end(), elements.begin(), elements.end());
        }
    }
    if (identities(top) != top_) {
        changes.push_back({Kind::ChildrenChanged, nullptr, {}});
    }
    top_ = identities(top);
    std::shared_ptr<UIView> focused;
    // Iterative, so that no tree is too deep to watch.
    std::vector<std::shared_ptr<UIView>> pending(top.rbegin(), top.rend());
    while (!pending.empty()) {
        auto view = std::move(pending.back());
        pending.pop_back();
        const auto children = accessibleChildren(*view);
        Seen entry{view, describeForAccessibility(*view), identities(children)};
        const auto old = seen_.find(view.get());
        // An address seen before may belong to a view made since: compare only the same view.
        if (old != seen_.end() && old->second.view.lock() == view) {
            const auto& was = old->second.description;
            const auto& is = entry.description;
            if (was.name != is.name) {
                changes.push_back({Kind::NameChanged, view, was});
            }
            if (was.value != is.value) {
                changes.push_back({Kind::ValueChanged, view, was});
            }
            if (was.states.selected != is.states.selected) {
                changes.push_back({Kind::SelectionChanged, view, was});
            }
            if (otherStatesDiffer(was.states, is.states)) {
                changes.push_back({Kind::StateChanged, view, was});
            }
            if (old->second.children != entry.children) {
                changes.push_back({Kind::ChildrenChanged, view, was});
            }
        } else if (entry.description.role == AccessibilityRole::Alert) {
            changes.push_back({Kind::AlertShown, view, entry.description});
        }
        if (entry.description.states.focused) {
            focused = view;
        }
        now.emplace(view.get(), std::move(entry));
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    if (focused && focused != focused_.lock()) {
        changes.push_back({Kind::Focus, focused,
                           seen_.contains(focused.get()) ? seen_[focused.get()].description
                                                         : now[focused.get()].description});
    }
    focused_ = focused;
    seen_ = std::move(now);
    return changes;
}
