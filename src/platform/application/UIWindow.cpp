#include "platform/application/UIWindow.h"

#include "platform/views/UIControl.h"
#include "platform/views/UITableView.h"

#include <cmath>

DF_REGISTER_CLASS(UIWindow, UIView);

UIWindow::UIWindow(CGRect frame) : UIView(frame) {
    setWindow(this);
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
template <class T> std::shared_ptr<T> nearest(const std::shared_ptr<UIView>& view) {
    auto* found = enclosingView<T>(view.get());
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
} // namespace

void UIWindow::touchDown(CGPoint point) {
    layoutIfNeeded();
    tracking_ = {};
    tracking_.active = true;
    tracking_.start = tracking_.last = point;
    tracking_.hit = hitTest(point);
    if (!tracking_.hit) {
        tracking_.active = false;
        return;
    }
    tracking_.control = nearest<UIControl>(tracking_.hit);
    if (tracking_.control && !tracking_.control->isEnabled()) {
        tracking_.control = nullptr;
    }
    tracking_.scroll = nearest<UIScrollView>(tracking_.hit);
    tracking_.cell = rowCell(tracking_.hit);
    if (tracking_.control) {
        tracking_.mode = Tracking::Mode::Control;
        tracking_.control->beginTracking(tracking_.control->convertPointFromView(point, this));
    }
}

void UIWindow::touchMove(CGPoint point) {
    if (!tracking_.active) {
        return;
    }
    const CGPoint delta{point.x - tracking_.start.x, point.y - tracking_.start.y};
    const bool moved = std::hypot(delta.x, delta.y) > kTouchSlop;
    auto& t = tracking_;
    if (t.mode == Tracking::Mode::Control && t.control->tracksDrags()) {
        t.control->continueTracking(t.control->convertPointFromView(point, this));
    } else if ((t.mode == Tracking::Mode::Undecided || t.mode == Tracking::Mode::Control) &&
               moved) {
        const bool leftward = delta.x < 0 && std::abs(delta.x) > std::abs(delta.y);
        if (t.control) {
            t.control->cancelTracking();
            t.control = nullptr;
        }
        if (leftward && t.cell) {
            t.mode = Tracking::Mode::Swipe;
        } else if (t.scroll) {
            t.mode = Tracking::Mode::Scroll;
        } else {
            t.mode = Tracking::Mode::Undecided;
        }
    }
    if (t.mode == Tracking::Mode::Scroll) {
        t.scroll->scrollBy({0, t.last.y - point.y});
    }
    t.last = point;
}

void UIWindow::touchUp(CGPoint point) {
    if (!tracking_.active) {
        return;
    }
    touchMove(point);
    auto t = std::move(tracking_);
    tracking_ = {};
    const CGPoint delta{point.x - t.start.x, point.y - t.start.y};
    const bool moved = std::hypot(delta.x, delta.y) > kTouchSlop;
    switch (t.mode) {
    case Tracking::Mode::Control:
        t.control->endTracking(t.control->convertPointFromView(point, this));
        break;
    case Tracking::Mode::Swipe:
        if (-delta.x >= kSwipeDistance) {
            if (auto* table = t.cell->tableView()) {
                table->userSwipedCell(*t.cell);
            }
        }
        break;
    case Tracking::Mode::Undecided:
        if (!moved && t.cell) {
            if (auto* table = t.cell->tableView()) {
                table->userTappedCell(*t.cell);
            }
        }
        break;
    case Tracking::Mode::Scroll:
        break;
    }
}

void UIWindow::touchCancel() {
    if (tracking_.control) {
        tracking_.control->cancelTracking();
    }
    tracking_ = {};
}
