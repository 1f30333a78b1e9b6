#pragma once

#include "platform/views/UIView.h"

class UIScrollView : public UIView {
  public:
    using UIView::UIView;

    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset) { setBoundsOrigin(offset); }
    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size) { contentSize_ = size; }
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(UIEdgeInsets inset) { contentInset_ = inset; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }

    // The offsets a person can scroll to, with the insets taken into account.
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    // A user's drag: moves the content, clamped to what can be scrolled.
    void scrollBy(CGPoint delta);
    // Scrolls the least needed to show the rect (in content coordinates).
    void scrollRectToVisible(CGRect rect);

    std::string kind() const override { return "scrollView"; }

  private:
    CGSize contentSize_{};
    UIEdgeInsets contentInset_{};
    bool scrollEnabled_ = true;
};
