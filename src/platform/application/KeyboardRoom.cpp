/*
 * Makes room for the keyboard by deepening the bottom inset of the list around the focused field,
 * then scrolling the field into view. One list at a time holds the extra inset, remembered with
 * its amount so that exactly this much is taken off again.
 */
#include "platform/application/KeyboardRoom.h"

#include "platform/views/UIScrollView.h"
#include "platform/views/UITextField.h"

#include <algorithm>

namespace {
// The list the field scrolls in: the nearest scroll view around it that a person can scroll.
std::shared_ptr<UIScrollView> listAround(UITextField& field) {
    for (UIView* v = field.superview(); v; v = v->superview()) {
        if (auto* scroll = dynamic_cast<UIScrollView*>(v); scroll && scroll->isScrollEnabled()) {
            return scroll->sharedAs<UIScrollView>();
        }
    }
    return nullptr;
}
} // namespace

void KeyboardRoom::keyboardCovers(CGFloat covered, const std::shared_ptr<UITextField>& focused,
                                  CGSize screen) {
    covered_ = std::max<CGFloat>(0, covered);
    auto list = focused && covered_ > 0 ? listAround(*focused) : nullptr;
    // Must come before measuring and adding: a repeated call for the same list would otherwise
    // stack a second inset on the first.
    giveBack();
    if (!list) {
        return;
    }
    const CGRect shown = list->convertRectToView(list->bounds(), nullptr);
    // With a screen 800 high, 300 covered and a list ending at 750, this adds 250; a list ending
    // above the keyboard gets 0.
    added_ = std::max<CGFloat>(0, shown.maxY() - (screen.height - covered_));
    UIEdgeInsets inset = list->contentInset();
    inset.bottom += added_;
    list->setContentInset(inset);
    list_ = list;
    list->scrollRectToVisible(focused->convertRectToView(focused->bounds(), list.get()));
}

void KeyboardRoom::giveBack() {
    auto list = list_.lock();
    list_.reset();
    if (!list) {
        return;
    }
    UIEdgeInsets inset = list->contentInset();
    inset.bottom -= added_;
    added_ = 0;
    list->setContentInset(inset);
    const CGPoint offset = list->contentOffset();
    const CGPoint furthest = list->maximumContentOffset();
    if (offset.y > furthest.y) {
        list->setContentOffset({offset.x, furthest.y});
    }
}
