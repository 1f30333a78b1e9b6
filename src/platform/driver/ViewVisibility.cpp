#include "platform/driver/ViewVisibility.h"

#include <algorithm>

CGRect intersection(const CGRect& a, const CGRect& b) {
    const CGFloat x = std::max(a.minX(), b.minX());
    const CGFloat y = std::max(a.minY(), b.minY());
    const CGFloat w = std::min(a.maxX(), b.maxX()) - x;
    const CGFloat h = std::min(a.maxY(), b.maxY()) - y;
    if (w <= 0 || h <= 0) {
        return {};
    }
    return CGRectMake(x, y, w, h);
}

namespace {
bool transparent(const UIView& view) {
    return view.isHidden() || view.alpha() < 0.01;
}
} // namespace

std::vector<ShownView> shownViewsOf(UIView& window) {
    std::vector<ShownView> shown;
    if (transparent(window)) {
        return shown;
    }
    // Iterative, so that no tree is too deep to print.
    struct Pending {
        std::shared_ptr<UIView> view;
        long parent;
        CGPoint contentOrigin; // where the parent's coordinate space starts, in the window
        CGRect clip;           // what of the window the parent's clipping ancestors leave
    };
    const CGRect screen{{0, 0}, window.bounds().size};
    std::vector<Pending> stack{{window.sharedAs<UIView>(), -1, {0, 0}, screen}};
    while (!stack.empty()) {
        Pending next = std::move(stack.back());
        stack.pop_back();
        UIView& view = *next.view;
        const bool isRoot = next.parent < 0;
        const CGPoint origin = isRoot ? CGPoint{0, 0}
                                      : CGPoint{next.contentOrigin.x + view.frame().minX(),
                                                next.contentOrigin.y + view.frame().minY()};
        const CGRect rect{origin, view.bounds().size};
        const long index = static_cast<long>(shown.size());
        const int depth = isRoot ? 0 : shown[static_cast<std::size_t>(next.parent)].depth + 1;
        shown.push_back({next.view, rect, depth, next.parent,
                         !rect.isEmpty() && !intersection(rect, next.clip).isEmpty()});
        const CGRect clip = view.clipsToBounds() ? intersection(next.clip, rect) : next.clip;
        if (clip.isEmpty()) {
            continue;
        }
        const CGPoint contentOrigin{origin.x - view.bounds().minX(),
                                    origin.y - view.bounds().minY()};
        const auto& subviews = view.subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
            if (!transparent(**it)) {
                stack.push_back({*it, index, contentOrigin, clip});
            }
        }
    }
    return shown;
}
