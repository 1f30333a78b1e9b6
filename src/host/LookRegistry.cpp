/*
 * Maps each view's class to the look that draws it. Entries stay sorted from the deepest class to
 * UIView, so the first one a view is an instance of is its nearest. A lookup remembers its answer
 * per class until the next registration.
 */
#include "host/LookRegistry.h"

#include <algorithm>

LookRegistry::LookRegistry() {
    add<UIView>({});
}

void LookRegistry::insert(Entry entry) {
    // The remembered answers are raw pointers: replacing a look may free one, and a new entry may
    // be nearer than the one remembered.
    found_.clear();
    const auto same = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return *e.viewClass == *entry.viewClass;
    });
    if (same != entries_.end()) {
        same->look = std::move(entry.look);
        return;
    }
    const auto shallower = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return e.depth < entry.depth; });
    entries_.insert(shallower, std::move(entry));
}

const Look& LookRegistry::find(const UIView& view) const {
    const std::type_info* viewClass = &typeid(view);
    if (const auto it = found_.find(viewClass); it != found_.end()) {
        return *it->second;
    }
    // UIView's entry, the last, takes every view.
    const auto nearest = std::find_if(entries_.begin(), entries_.end(),
                                      [&](const Entry& e) { return e.isInstance(view); });
    return *found_.emplace(viewClass, nearest->look.get()).first->second;
}

bool LookRegistry::hasOwnLook(const std::type_info& viewClass) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return *e.viewClass == viewClass; });
}
