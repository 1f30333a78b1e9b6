#include "platform/application/UIWindow.h"

#include "platform/animation/CAMediaTiming.h"
#include "platform/application/UIApplication.h"
#include "platform/views/UIControl.h"
#include "platform/views/UITableView.h"

#include <algorithm>
#include <cmath>

DF_REGISTER_CLASS(UIWindow, UIView);

namespace {
void markForLayout(UIView& view) {
    view.setNeedsLayout();
    for (const auto& sub : view.subviews()) {
        markForLayout(*sub);
    }
}
} // namespace

UIWindow::UIWindow(CGRect frame) : UIView(frame), safeArea_(UIApplication::screenSafeAreaInsets()) {
    setWindow(this);
}

void UIWindow::setSafeAreaInsets(UIEdgeInsets insets) {
    if (insets != safeArea_) {
        safeArea_ = insets;
        markForLayout(*this);
    }
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> root) {
    if (root_ && root_->isViewLoaded()) {
        root_->view()->removeFromSuperview();
    }
    root_ = std::move(root);
    if (visible_ && root_) {
        makeKeyAndVisible();
    }
}

void UIWindow::makeKeyAndVisible() {
    visible_ = true;
    if (!root_ || root_->view()->superview() == this) {
        return;
    }
    auto rootView = root_->view();
    rootView->setFrame(bounds());
    rootView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                  UIViewAutoresizingFlexibleHeight);
    root_->beginAppearanceTransition(true, false);
    addSubview(rootView);
    layoutIfNeeded();
    root_->endAppearanceTransition(true, false);
}

namespace {
template <class T> std::shared_ptr<T> nearest(UIView* view) {
    auto* found = enclosingView<T>(view);
    return found ? found->template sharedAs<T>() : nullptr;
}

// A row's cell: one shown by a table, not a cell-looking view elsewhere.
std::shared_ptr<UITableViewCell> rowCell(const std::shared_ptr<UIView>& view) {
    for (auto* cell = enclosingView<UITableViewCell>(view.get()); cell;
         cell = enclosingView<UITableViewCell>(cell->superview())) {
        if (cell->tableView()) {
            return cell->sharedAs<UITableViewCell>();
        }
    }
    return nullptr;
}

// The innermost scroll view around the view that moves by itself, if any.
std::shared_ptr<UIScrollView> movingScrollView(UIView* view) {
    for (auto scroll = nearest<UIScrollView>(view); scroll;
         scroll = nearest<UIScrollView>(scroll->superview())) {
        if (scroll->isMovingByItself()) {
            return scroll;
        }
    }
    return nullptr;
}

void forEachTable(UIView& view, const std::function<void(UITableView&)>& visit) {
    if (auto* table = dynamic_cast<UITableView*>(&view)) {
        visit(*table);
    }
    for (const auto& sub : view.subviews()) {
        forEachTable(*sub, visit);
    }
}
} // namespace

void UIWindow::touchDown(CGPoint point) {
    const double now = CACurrentMediaTime();
    layoutIfNeeded();
    cancelPressHighlight();
    tracking_ = {};
    tracking_.active = true;
    tracking_.start = tracking_.last = point;
    tracking_.samples = {{now, point}};
    tracking_.hit = hitTest(point);
    if (!tracking_.hit || closeRevealedDeletion(*tracking_.hit, now)) {
        tracking_.active = false; // a touch that shuts a revealed Delete does nothing else
        return;
    }
    if (auto moving = movingScrollView(tracking_.hit.get())) {
        // A tap on a list in motion stops it, and is no tap on what lies under it.
        tracking_.scroll = moving;
        tracking_.mode = Tracking::Mode::Scroll;
        moving->beginDragging(now);
        return;
    }
    tracking_.control = nearest<UIControl>(tracking_.hit.get());
    tracking_.scroll = nearest<UIScrollView>(tracking_.hit.get());
    // A control made of wheels (a date picker) leaves the touch to the wheel under it.
    if (tracking_.control &&
        (!tracking_.control->isEnabled() ||
         (tracking_.scroll && tracking_.scroll->isDescendantOfView(*tracking_.control)))) {
        tracking_.control = nullptr;
    }
    tracking_.cell = rowCell(tracking_.hit);
    if (tracking_.control) {
        tracking_.mode = Tracking::Mode::Control;
        tracking_.control->beginTracking(tracking_.control->convertPointFromView(point, this));
    } else if (tracking_.cell) {
        // In a list the touch may still become a scroll, so the row waits a moment to light up.
        highlightPress(tracking_.cell, tracking_.scroll ? now + kHighlightDelay : now, now);
    }
}

void UIWindow::decideMode(CGPoint delta, double now) {
    auto& t = tracking_;
    const bool leftward = delta.x < 0 && std::abs(delta.x) > std::abs(delta.y);
    if (t.control) {
        t.control->cancelTracking();
        t.control = nullptr;
    }
    cancelPressHighlight();
    auto* table = t.cell ? t.cell->tableView() : nullptr;
    if (leftward && table && table->canSwipeCell(*t.cell)) {
        t.mode = Tracking::Mode::Swipe;
    } else if (t.scroll && t.scroll->isScrollEnabled()) {
        t.mode = Tracking::Mode::Scroll;
        t.scroll->beginDragging(now);
    } else {
        t.mode = Tracking::Mode::Undecided;
    }
}

void UIWindow::touchMove(CGPoint point) {
    if (!tracking_.active) {
        return;
    }
    const double now = CACurrentMediaTime();
    auto& t = tracking_;
    t.samples.push_back({now, point});
    std::erase_if(t.samples, [&](const Sample& s) { return s.time < now - kVelocityWindow; });
    const CGPoint delta{point.x - t.start.x, point.y - t.start.y};
    const bool moved = std::hypot(delta.x, delta.y) > kTouchSlop;
    if (t.mode == Tracking::Mode::Control && t.control->tracksDrags()) {
        t.control->continueTracking(t.control->convertPointFromView(point, this));
    } else if ((t.mode == Tracking::Mode::Undecided || t.mode == Tracking::Mode::Control) &&
               moved) {
        decideMode(delta, now);
    }
    if (t.mode == Tracking::Mode::Scroll) {
        t.scroll->dragBy(t.last.y - point.y);
    } else if (t.mode == Tracking::Mode::Swipe) {
        t.cell->setSwipeOffset(delta.x);
    }
    t.last = point;
}

CGPoint UIWindow::releaseVelocity(double now) const {
    const auto& samples = tracking_.samples;
    const auto first = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) {
        return s.time >= now - kVelocityWindow;
    });
    if (first == samples.end()) {
        return {0, 0};
    }
    const Sample& last = samples.back();
    const double dt = last.time - first->time;
    if (dt <= 0) {
        return {0, 0}; // moves that took no time (a script's) carry no speed
    }
    return {(last.point.x - first->point.x) / dt, (last.point.y - first->point.y) / dt};
}

void UIWindow::releaseSwipe(const Tracking& t, CGFloat speed, double now) {
    auto* table = t.cell->tableView();
    if (!table) {
        return;
    }
    const bool farEnough = t.cell->swipeOffset() < -kSwipeOpenDistance;
    const bool open = speed < -kSwipeFlickSpeed || (speed <= kSwipeFlickSpeed && farEnough);
    table->userSwipedCell(*t.cell, open, now);
}

void UIWindow::touchUp(CGPoint point) {
    if (!tracking_.active) {
        return;
    }
    touchMove(point);
    const double now = CACurrentMediaTime();
    const CGPoint velocity = releaseVelocity(now);
    auto t = std::move(tracking_);
    tracking_ = {};
    const CGPoint delta{point.x - t.start.x, point.y - t.start.y};
    const bool moved = std::hypot(delta.x, delta.y) > kTouchSlop;
    switch (t.mode) {
    case Tracking::Mode::Control:
        t.control->endTracking(t.control->convertPointFromView(point, this));
        break;
    case Tracking::Mode::Swipe:
        releaseSwipe(t, velocity.x, now);
        break;
    case Tracking::Mode::Undecided:
        if (!moved && t.cell) {
            if (auto* table = t.cell->tableView()) {
                // A quick tap lights the row at once, for a moment after the finger lifts.
                if (!t.cell->isHighlighted()) {
                    highlightPress(t.cell, now, now);
                }
                press_.hideAt = now + kTapHighlightLinger;
                startMoving();
                table->userTappedCell(*t.cell);
            }
        } else if (!moved && t.scroll) {
            t.scroll->userTappedAt(t.scroll->convertPointFromView(point, this), now);
        }
        break;
    case Tracking::Mode::Scroll:
        // The content moves against the finger.
        t.scroll->endDragging(-velocity.y, now);
        break;
    }
}

void UIWindow::touchCancel() {
    const double now = CACurrentMediaTime();
    if (tracking_.control) {
        tracking_.control->cancelTracking();
    }
    if (tracking_.mode == Tracking::Mode::Scroll) {
        tracking_.scroll->endDragging(0, now);
    } else if (tracking_.mode == Tracking::Mode::Swipe) {
        if (auto* table = tracking_.cell->tableView()) {
            table->userSwipedCell(*tracking_.cell, false, now);
        }
    }
    cancelPressHighlight();
    tracking_ = {};
}

bool UIWindow::closeRevealedDeletion(const UIView& hit, double now) {
    bool closed = false;
    forEachTable(*this, [&](UITableView& table) {
        for (const auto& cell : table.visibleCells()) {
            if (cell->isShowingDeleteConfirmation() &&
                hit.isDescendantOfView(*cell->deleteConfirmationButton())) {
                return; // the touch is on the revealed Delete itself
            }
        }
        closed = table.closeRevealedDeletion(now) || closed;
    });
    return closed;
}

void UIWindow::highlightPress(const std::shared_ptr<UITableViewCell>& cell, double showAt,
                              double now) {
    if (auto* table = cell->tableView(); table && table->isEditing()) {
        return; // a row of a table being edited is not selected by a tap
    }
    press_ = {cell, showAt, std::nullopt};
    startMoving();
    stepTo(now);
}

void UIWindow::cancelPressHighlight() {
    if (auto cell = press_.cell.lock()) {
        cell->setHighlighted(false);
    }
    press_ = {};
    stopMoving();
}

bool UIWindow::stepTo(double now) {
    auto cell = press_.cell.lock();
    if (!cell) {
        return false;
    }
    if (press_.hideAt && now >= *press_.hideAt) {
        cell->setHighlighted(false);
        press_ = {};
        return false;
    }
    if (now >= press_.showAt) {
        cell->setHighlighted(true);
    }
    return now < press_.showAt || press_.hideAt.has_value();
}
