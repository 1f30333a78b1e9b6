#include "host-web/PageViewIds.h"

#include <map>

namespace {
struct Known {
    std::weak_ptr<UIView> view;
    int id;
};

std::map<const UIView*, Known>& byAddress() {
    static std::map<const UIView*, Known> known;
    return known;
}

std::map<int, std::weak_ptr<UIView>>& byId() {
    static std::map<int, std::weak_ptr<UIView>> known;
    return known;
}
} // namespace

int pageViewId(const std::shared_ptr<UIView>& view) {
    static int last = 0;
    auto& known = byAddress();
    if (auto it = known.find(view.get()); it != known.end()) {
        if (it->second.view.lock() == view) {
            return it->second.id;
        }
        byId().erase(it->second.id);
        known.erase(it);
    }
    const int id = ++last;
    known.emplace(view.get(), Known{view, id});
    byId().emplace(id, view);
    return id;
}

std::shared_ptr<UIView> pageViewWithId(int id) {
    const auto it = byId().find(id);
    return it == byId().end() ? nullptr : it->second.lock();
}

void forgetGonePageViews() {
    auto& known = byAddress();
    for (auto it = known.begin(); it != known.end();) {
        if (it->second.view.expired()) {
            byId().erase(it->second.id);
            it = known.erase(it);
        } else {
            ++it;
        }
    }
}
