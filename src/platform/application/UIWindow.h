#pragma once

#include "platform/controllers/UIViewController.h"

class UIControl;
class UIScrollView;
class UITableViewCell;

// A window shows one root screen and turns touches at points into taps, drags that scroll,
// control tracking and leftward swipes on table rows.
class UIWindow : public UIView {
  public:
    static constexpr CGFloat kTouchSlop = 8;
    static constexpr CGFloat kSwipeDistance = 30;

    explicit UIWindow(CGRect frame);

    const std::shared_ptr<UIViewController>& rootViewController() const { return root_; }
    void setRootViewController(std::shared_ptr<UIViewController> root);
    // Shows the root view and makes its screens appear.
    void makeKeyAndVisible();
    bool isKeyWindow() const { return visible_; }

    // Touches, in window coordinates.
    void touchDown(CGPoint point);
    void touchMove(CGPoint point);
    void touchUp(CGPoint point);
    void touchCancel();
    bool isTracking() const { return tracking_.active; }

    std::string kind() const override { return "window"; }

  private:
    struct Tracking {
        bool active = false;
        CGPoint start{};
        CGPoint last{};
        enum class Mode { Undecided, Control, Scroll, Swipe } mode = Mode::Undecided;
        std::shared_ptr<UIView> hit;
        std::shared_ptr<UIControl> control;
        std::shared_ptr<UIScrollView> scroll;
        std::shared_ptr<UITableViewCell> cell;
    };

    std::shared_ptr<UIViewController> root_;
    bool visible_ = false;
    Tracking tracking_;
};
