/*
 * Answers tree questions for assistive technology by walking the views afresh on each call, so
 * nothing here goes stale when views change. Downwards, collectElements gathers the nearest
 * elements and accessibleChildren puts them in order by their rects. Upwards, the other functions
 * climb the superviews. The same visibility test serves the downward walk and isShownInHierarchy.
 */
#include "platform/accessibility/AccessibleTree.h"

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/accessibility/ReadingOrder.h"
#include "platform/views/UIScrollView.h"

namespace {
bool shows(const UIView& view) {
    return !view.isHidden() && view.alpha() >= 0.01;
}

// Iterative, so that no tree is too deep to walk.
void collectElements(const UIView& root, std::vector<std::shared_ptr<UIView>>& out) {
    std::vector<const UIView*> pending{&root};
    while (!pending.empty()) {
        const UIView* view = pending.back();
        pending.pop_back();
        const auto& subviews = view->subviews();
        // Backwards, so that the first container ends on top of the stack and is opened first.
        // Elements land in the output last sibling first, an order that matters only for ties in
        // readingOrder.
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
            if (!shows(**it)) {
                continue;
            }
            // An element is not opened: what lies under it is found by asking for its own
            // children.
            if (isAccessibilityElement(**it)) {
                out.push_back(*it);
            } else if (exposesChildren(**it)) {
                pending.push_back(it->get());
            }
        }
    }
}
} // namespace

std::vector<std::shared_ptr<UIView>> accessibleChildren(const UIView& view) {
    std::vector<std::shared_ptr<UIView>> found;
    if (!exposesChildren(view)) {
        return found;
    }
    collectElements(view, found);
    std::vector<CGRect> rects;
    rects.reserve(found.size());
    for (const auto& v : found) {
        // Elements can come from different containers, so their rects compare only in one shared
        // coordinate space.
        rects.push_back(v->convertRectToView(v->bounds(), nullptr));
    }
    std::vector<std::shared_ptr<UIView>> ordered;
    ordered.reserve(found.size());
    for (std::size_t i : readingOrder(rects)) {
        ordered.push_back(found[i]);
    }
    return ordered;
}

UIView* accessibleParent(const UIView& view) {
    for (UIView* up = view.superview(); up; up = up->superview()) {
        if (isAccessibilityElement(*up)) {
            return up;
        }
    }
    return nullptr;
}

void revealInScrollViews(UIView& view) {
    for (UIView* v = view.superview(); v; v = v->superview()) {
        if (auto* scroll = dynamic_cast<UIScrollView*>(v); scroll && scroll->isScrollEnabled()) {
            // Converted anew for each scroll view, after the inner one was laid out, because
            // scrolling the inner one has moved the view.
            scroll->scrollRectToVisible(view.convertRectToView(view.bounds(), scroll));
            scroll->layoutIfNeeded();
        }
    }
}

bool isShownInHierarchy(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview()) {
        if (!shows(*v)) {
            return false;
        }
    }
    return true;
}
