#include "platform/views/UIScrollView.h"

#include "platform/ClassRegistry.h"

#include <algorithm>

DF_REGISTER_CLASS(UIScrollView, UIView);

CGPoint UIScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

CGPoint UIScrollView::maximumContentOffset() const {
    const CGPoint min = minimumContentOffset();
    return {std::max(min.x, contentSize_.width + contentInset_.right - bounds().width()),
            std::max(min.y, contentSize_.height + contentInset_.bottom - bounds().height())};
}

void UIScrollView::scrollBy(CGPoint delta) {
    if (!scrollEnabled_) {
        return;
    }
    const CGPoint min = minimumContentOffset();
    const CGPoint max = maximumContentOffset();
    const CGPoint now = contentOffset();
    setContentOffset(
        {std::clamp(now.x + delta.x, min.x, max.x), std::clamp(now.y + delta.y, min.y, max.y)});
}

void UIScrollView::scrollRectToVisible(CGRect rect) {
    const CGRect visible = bounds();
    CGPoint delta{0, 0};
    if (rect.maxY() > visible.maxY()) {
        delta.y = rect.maxY() - visible.maxY();
    }
    if (rect.minY() < visible.minY() + delta.y) {
        delta.y = rect.minY() - visible.minY();
    }
    if (rect.maxX() > visible.maxX()) {
        delta.x = rect.maxX() - visible.maxX();
    }
    if (rect.minX() < visible.minX() + delta.x) {
        delta.x = rect.minX() - visible.minX();
    }
    const bool enabled = scrollEnabled_;
    scrollEnabled_ = true;
    scrollBy(delta);
    scrollEnabled_ = enabled;
}
