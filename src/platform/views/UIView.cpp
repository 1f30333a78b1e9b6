/*
 * Maintains the view tree and what depends on it: windows, layout, touch targets, coordinates and
 * the responder chain. Parents own their subviews, while superview_ and window_ are plain back
 * pointers that every change to the tree has to keep right. Changes only mark views as needing
 * layout; layoutIfNeeded later does the work from the top down. Insertion and removal run
 * callbacks that can change the tree again, so the order of their steps matters.
 */
#include "platform/views/UIView.h"

#include "platform/ClassRegistry.h"
#include "platform/Invariant.h"
#include "platform/controllers/UIViewController.h"

#include <algorithm>

DF_REGISTER_CLASS(UIView, UIResponder);

UIView::UIView(CGRect frame) : frame_(frame) {}

UIView::~UIView() {
    // Others may still hold a subview, so its back pointers are cleared before this view is gone.
    for (const auto& sub : subviews_) {
        sub->superview_ = nullptr;
        sub->propagateWindow(nullptr);
    }
}

void UIView::setFrame(CGRect frame) {
    const CGSize oldSize = frame_.size;
    frame_ = frame;
    // A pure move leaves the subviews as they are, since their frames are relative to this view.
    if (oldSize != frame.size) {
        resizeSubviews(oldSize);
        setNeedsLayout();
    }
}

void UIView::setBoundsOrigin(CGPoint origin) {
    if (origin != boundsOrigin_) {
        boundsOrigin_ = origin;
        setNeedsLayout();
    }
}

// Springs and struts: each flexible part of a subview takes its share of the change.
void UIView::resizeSubviews(CGSize oldSize) {
    // setFrame has already stored the new frame, which is why the old size comes in as an
    // argument.
    const CGFloat dw = frame_.size.width - oldSize.width;
    const CGFloat dh = frame_.size.height - oldSize.height;
    auto share = [](CGFloat delta, bool a, CGFloat sa, bool b, CGFloat sb, bool c, CGFloat sc,
                    CGFloat& outA, CGFloat& outB) {
        // Each flexible part grows in proportion to its size. With margins of 20 around a width of
        // 60, going from 100 to 150 with left margin and width flexible gives 50 * 20 / 80 = 12.5
        // to the margin and 37.5 to the width; the right margin stays 20.
        const CGFloat total = (a ? sa : 0) + (b ? sb : 0) + (c ? sc : 0);
        const int flexible = int(a) + int(b) + int(c);
        if (flexible == 0) {
            outA = outB = 0;
            return;
        }
        auto part = [&](bool on, CGFloat size) {
            if (!on) {
                return CGFloat(0);
            }
            // When the flexible parts add up to nothing there is no proportion to divide by, so
            // they share equally: 30 over two parts is 15 each.
            return total > 0 ? delta * size / total : delta / flexible;
        };
        outA = part(a, sa);
        outB = part(b, sb);
    };
    for (const auto& sub : subviews_) {
        const unsigned m = sub->autoresizingMask_;
        if (m == UIViewAutoresizingNone) {
            continue;
        }
        CGRect f = sub->frame_;
        CGFloat leftShift = 0;
        CGFloat widthGrow = 0;
        share(dw, m & UIViewAutoresizingFlexibleLeftMargin, f.minX(),
              m & UIViewAutoresizingFlexibleWidth, f.width(),
              m & UIViewAutoresizingFlexibleRightMargin, oldSize.width - f.maxX(), leftShift,
              widthGrow);
        CGFloat topShift = 0;
        CGFloat heightGrow = 0;
        share(dh, m & UIViewAutoresizingFlexibleTopMargin, f.minY(),
              m & UIViewAutoresizingFlexibleHeight, f.height(),
              m & UIViewAutoresizingFlexibleBottomMargin, oldSize.height - f.maxY(), topShift,
              heightGrow);
        f.origin.x += leftShift;
        f.origin.y += topShift;
        // A large shrink could take more than the subview has, so its size stops at zero.
        f.size.width = std::max<CGFloat>(0, f.size.width + widthGrow);
        f.size.height = std::max<CGFloat>(0, f.size.height + heightGrow);
        // Goes through setFrame so that overrides run and the subview resizes its own subviews in
        // turn.
        sub->setFrame(f);
    }
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    insertSubviewAtIndex(view, subviews_.size());
}

void UIView::insertSubviewAtIndex(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view) {
        DF_MISUSE("insertSubviewAtIndex: no view");
        return;
    }
    // A cycle would make the walks up superview_ endless and let the views keep each other alive.
    if (isDescendantOfView(*view)) {
        DF_MISUSE("a view cannot be its own subview, nor hold one of its ancestors");
        return;
    }
    // A view that is already a child is only reordered: it does not leave the window, so its
    // editing goes on.
    if (view->superview_ == this) {
        std::erase(subviews_, view);
    } else {
        view->removeFromSuperview();
    }
    // Clamped after the removal, which may have shortened the list: adding the first of three
    // children again asks for index 3, but only 2 are left.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = this;
    view->didMoveToSuperview();
    view->propagateWindow(window_);
    setNeedsLayout();
}

void UIView::removeFromSuperview() {
    if (!superview_) {
        return;
    }
    auto self = sharedAs<UIView>(); // keep alive while detaching
    if (window_) {
        // Keystrokes must not reach a field nobody can see.
        endEditing(true);
    }
    // Ending editing runs the app's delegates, which may have moved the view already.
    UIView* parent = superview_;
    if (!parent) {
        return;
    }
    // Both links are cut before the callbacks, so they find the view already detached.
    std::erase(parent->subviews_, self);
    superview_ = nullptr;
    didMoveToSuperview();
    propagateWindow(nullptr);
    parent->setNeedsLayout();
}

bool UIView::isDescendantOfView(const UIView& other) const {
    for (const UIView* v = this; v; v = v->superview_) {
        if (v == &other) {
            return true;
        }
    }
    return false;
}

UIWindow* UIView::window() const {
    return window_;
}

void UIView::setWindow(UIWindow* window) {
    // Sets this view alone; propagateWindow is what reaches the subviews and calls
    // didMoveToWindow.
    window_ = window;
}

void UIView::propagateWindow(UIWindow* window) {
    const bool changed = window_ != window;
    window_ = window;
    // Subviews go first, so didMoveToWindow reaches the deepest views before those that hold them.
    for (const auto& sub : subviews_) {
        sub->propagateWindow(window);
    }
    if (changed) {
        didMoveToWindow();
    }
}

std::shared_ptr<UIView> UIView::viewWithTag(long tag) {
    // Views start with tag 0, so searching for 0 from an untagged view returns that view itself.
    if (tag_ == tag) {
        return sharedAs<UIView>();
    }
    for (const auto& sub : subviews_) {
        if (auto found = sub->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

void UIView::setHidden(bool hidden) {
    if (hidden_ != hidden) {
        hidden_ = hidden;
        if (superview_) {
            superview_->setNeedsLayout();
        }
    }
}

UIColor UIView::tintColor() const {
    for (const UIView* v = this; v; v = v->superview_) {
        if (v->tintColor_) {
            return *v->tintColor_;
        }
    }
    return UIColor{0, 122.0 / 255, 1, 1}; // the platform's default blue
}

void UIView::setNeedsLayout() {
    // Climbs only to the first ancestor already marked, which keeps repeated requests cheap.
    for (UIView* v = this; v && !v->needsLayout_; v = v->superview_) {
        v->needsLayout_ = true;
    }
    needsLayout_ = true;
}

void UIView::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared before the layout runs, so a request made during it survives for the next pass.
        needsLayout_ = false;
        layoutSubviews();
        if (auto controller = viewController()) {
            controller->viewDidLayoutSubviews();
        }
    }
    // Copy: laying out a subview may change the list (a table recycling its cells).
    const auto subs = subviews_;
    for (const auto& sub : subs) {
        sub->layoutIfNeeded();
    }
}

std::shared_ptr<UIView> UIView::hitTest(CGPoint point) {
    // A view that fails here hides its whole subtree from touches, including subviews that stick
    // out of its bounds.
    if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01 || !pointInside(point)) {
        return nullptr;
    }
    // Backwards, because later subviews lie in front of earlier ones.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto& sub = *it;
        // Into the subview's own space, scroll included: (50, 70) in a subview at (10, 20)
        // scrolled to (0, 100) becomes (40, 150).
        const CGPoint local{point.x - sub->frame_.minX() + sub->boundsOrigin_.x,
                            point.y - sub->frame_.minY() + sub->boundsOrigin_.y};
        if (auto hit = sub->hitTest(local)) {
            return hit;
        }
    }
    return sharedAs<UIView>();
}

bool UIView::pointInside(CGPoint point) const {
    return bounds().contains(point);
}

namespace {
// Offset of a view's own coordinate space in its window (or topmost ancestor).
CGPoint originInRoot(const UIView* view) {
    CGPoint p{0, 0};
    for (const UIView* v = view; v; v = v->superview()) {
        // Scrolling moves content the other way: a view at (10, 20) in a root scrolled to (0, 100)
        // starts at (10, -80). The root's own frame is left out, so its position does not count.
        p.x += -v->bounds().minX();
        p.y += -v->bounds().minY();
        if (v->superview()) {
            p.x += v->frame().minX();
            p.y += v->frame().minY();
        }
    }
    return p;
}
} // namespace

CGPoint UIView::convertPointToView(CGPoint point, const UIView* view) const {
    const CGPoint mine = originInRoot(this);
    // Without a view the result is in the root's space. Two views must share a root for their
    // origins to be comparable.
    const CGPoint theirs = view ? originInRoot(view) : CGPoint{0, 0};
    return {point.x + mine.x - theirs.x, point.y + mine.y - theirs.y};
}

CGPoint UIView::convertPointFromView(CGPoint point, const UIView* view) const {
    const CGPoint mine = originInRoot(this);
    const CGPoint theirs = view ? originInRoot(view) : CGPoint{0, 0};
    return {point.x + theirs.x - mine.x, point.y + theirs.y - mine.y};
}

CGRect UIView::convertRectToView(CGRect rect, const UIView* view) const {
    return {convertPointToView(rect.origin, view), rect.size};
}

UIEdgeInsets UIView::safeAreaInsets() const {
    const UIView* root = this;
    while (root->superview_) {
        root = root->superview_;
    }
    const UIEdgeInsets outer = root->rootSafeAreaInsets();
    const CGRect r = convertRectToView(bounds(), root);
    const CGSize rootSize = root->frame_.size;
    // Each inset is how far the view reaches into that edge's reserved strip. In a root 800 high
    // with 20 reserved above and 34 below, a view from 10 to 790 gets 20 - 10 = 10 at the top and
    // 790 - 766 = 24 at the bottom.
    return {std::max<CGFloat>(0, outer.top - r.minY()), std::max<CGFloat>(0, outer.left - r.minX()),
            std::max<CGFloat>(0, r.maxY() - (rootSize.height - outer.bottom)),
            std::max<CGFloat>(0, r.maxX() - (rootSize.width - outer.right))};
}

bool UIView::isVisibleInHierarchy() const {
    for (const UIView* v = this; v; v = v->superview()) {
        if (v->hidden_ || v->alpha_ < 0.01) {
            return false;
        }
    }
    return true;
}

bool UIView::endEditing(bool force) {
    auto responder = UIResponder::currentFirstResponder();
    auto view = std::dynamic_pointer_cast<UIView>(responder);
    if (!view || !view->isDescendantOfView(*this)) {
        // Nothing here is being edited, which counts as success; false comes only from a responder
        // that declines to resign.
        return true;
    }
    if (!force) {
        return view->resignFirstResponder();
    }
    view->forceResignFirstResponder();
    return true;
}

void UIView::setViewController(const std::shared_ptr<UIViewController>& controller) {
    viewController_ = controller;
}

std::shared_ptr<UIResponder> UIView::nextResponder() const {
    // A controller's root view passes events to the controller before anything above it; other
    // views go straight to their superview, and the chain ends at null.
    if (auto controller = viewController()) {
        return controller;
    }
    return superview_ ? superview_->sharedAs<UIResponder>() : nullptr;
}
