#include "platform/driver/ViewFinder.h"

#include "platform/accessibility/AccessibleTree.h"
#include "platform/driver/ViewVisibility.h"
#include "platform/text/ShortText.h"
#include "platform/views/UIControl.h"
#include "platform/views/UIScrollView.h"

#include <algorithm>

namespace {
// A table of 100,000 rows is about 7,000 pages; this only stops a runaway content size.
constexpr long kMaxPages = 200000;

std::vector<std::shared_ptr<UIWindow>> frontToBack(const UIApplication& app) {
    auto windows = app.windows();
    std::reverse(windows.begin(), windows.end());
    return windows;
}

const UIView* outermostMatchAbove(const UIView& view,
                                  const std::vector<std::shared_ptr<UIView>>& matches) {
    const UIView* outermost = nullptr;
    for (const UIView* v = view.superview(); v; v = v->superview()) {
        if (std::any_of(matches.begin(), matches.end(),
                        [&](const auto& m) { return m.get() == v; })) {
            outermost = v;
        }
    }
    return outermost;
}

std::vector<std::shared_ptr<UIView>>
mergeNested(const std::vector<std::shared_ptr<UIView>>& matches) {
    std::vector<std::shared_ptr<UIView>> merged;
    for (const auto& group : matches) {
        if (outermostMatchAbove(*group, matches)) {
            continue; // counted with the match it is inside
        }
        std::vector<std::shared_ptr<UIView>> controls;
        for (const auto& m : matches) {
            if (m->isDescendantOfView(*group) && dynamic_cast<const UIControl*>(m.get())) {
                controls.push_back(m);
            }
        }
        if (controls.empty()) {
            merged.push_back(group);
        } else {
            merged.insert(merged.end(), controls.begin(), controls.end());
        }
    }
    // A title and a button that read the same (a screen titled like its bar button): the
    // button is what a person means.
    auto isControl = [](const auto& v) {
        return dynamic_cast<const UIControl*>(v.get()) != nullptr;
    };
    if (std::any_of(merged.begin(), merged.end(), isControl)) {
        std::erase_if(merged, [&](const auto& v) { return !isControl(v); });
    }
    return merged;
}

std::vector<std::shared_ptr<UIView>> matchesIn(UIWindow& window, const ViewQuery& query) {
    std::vector<std::shared_ptr<UIView>> matches;
    for (const auto& shown : shownViewsOf(window)) {
        if (shown.onScreen && query.matches(*shown.view) &&
            insideScopes(*shown.view, query.scopes)) {
            matches.push_back(shown.view);
        }
    }
    return query.mergeNested ? mergeNested(matches) : matches;
}
} // namespace

bool labelled(const UIView& view, std::string_view label) {
    const auto own = view.effectiveAccessibilityLabel();
    return own && *own == label;
}

bool named(const UIView& view, const ViewName& name) {
    if (name.identifier) {
        return view.accessibilityIdentifier() == name.text;
    }
    return labelled(view, name.text);
}

std::string nameForMessage(const ViewName& name) {
    return name.identifier ? "#" + std::string(leadingText(name.text, kMessageTextBytes))
                           : quotedForMessage(name.text);
}

bool insideScopes(const UIView& view, const Scopes& scopes) {
    // Innermost scope first: the nearest container with each label, going outwards.
    auto scope = scopes.rbegin();
    for (const UIView* v = view.superview(); v && scope != scopes.rend(); v = v->superview()) {
        if (named(*v, *scope)) {
            ++scope;
        }
    }
    return scope == scopes.rend();
}

Scopes nearestContainerLabels(const UIView& view, std::size_t count) {
    Scopes labels;
    for (const UIView* v = view.superview(); v && labels.size() < count; v = v->superview()) {
        if (auto label = v->effectiveAccessibilityLabel(); label && !label->empty()) {
            labels.insert(labels.begin(), *label);
        }
    }
    return labels;
}

std::vector<std::shared_ptr<UIView>> ViewFinder::onScreen(const ViewQuery& query) const {
    for (const auto& window : frontToBack(app_)) {
        if (auto found = matchesIn(*window, query); !found.empty()) {
            return found;
        }
    }
    return {};
}

std::vector<std::shared_ptr<UIView>> ViewFinder::search(const ViewQuery& query,
                                                        Afterwards afterwards) {
    app_.layoutIfNeeded();
    if (auto found = onScreen(query); !found.empty()) {
        return found;
    }
    for (const auto& window : frontToBack(app_)) {
        std::vector<std::shared_ptr<UIScrollView>> scrolls;
        for (const auto& shown : shownViewsOf(*window)) {
            auto scroll = std::dynamic_pointer_cast<UIScrollView>(shown.view);
            if (scroll && shown.onScreen && scroll->isScrollEnabled() &&
                scroll->maximumContentOffset() != scroll->minimumContentOffset()) {
                scrolls.push_back(scroll);
            }
        }
        for (const auto& scroll : scrolls) {
            const CGPoint start = scroll->contentOffset();
            if (scrollUntilFound(*scroll, query)) {
                auto found = onScreen(query);
                if (afterwards == Afterwards::ScrollBack) {
                    scroll->setContentOffset(start);
                    app_.layoutIfNeeded();
                }
                return found;
            }
            scroll->setContentOffset(start);
            app_.layoutIfNeeded();
        }
    }
    return {};
}

bool ViewFinder::scrollUntilFound(UIScrollView& scroll, const ViewQuery& query) {
    const CGPoint min = scroll.minimumContentOffset();
    const CGPoint max = scroll.maximumContentOffset();
    const CGFloat pageWidth = std::max<CGFloat>(1, scroll.bounds().width());
    const CGFloat pageHeight = std::max<CGFloat>(1, scroll.bounds().height());
    long pages = 0;
    for (CGFloat y = min.y;; y = std::min(max.y, y + pageHeight)) {
        for (CGFloat x = min.x;; x = std::min(max.x, x + pageWidth)) {
            scroll.setContentOffset({x, y});
            app_.layoutIfNeeded();
            if (!onScreen(query).empty()) {
                return true;
            }
            if (x >= max.x || ++pages > kMaxPages) {
                break;
            }
        }
        if (y >= max.y || pages > kMaxPages) {
            return false;
        }
    }
}

void ViewFinder::reveal(UIView& view) {
    revealInScrollViews(view);
    app_.layoutIfNeeded();
}
