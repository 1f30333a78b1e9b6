#pragma once

#include "platform/animation/UIMotion.h"
#include "platform/controllers/UIViewController.h"

#include <vector>

class UIControl;
class UIScrollView;
class UITableViewCell;

// A window shows one root screen and turns touches at points into taps, drags that scroll (and
// coast when let go with speed), control tracking and swipes on table rows. A touch takes the
// window's media time (CACurrentMediaTime) when it arrives. A held row highlights after a short
// delay, since the touch may still turn into a scroll; a touch on a list that is still moving
// only catches it.
class UIWindow : public UIView, public UIMotion {
  public:
    static constexpr CGFloat kTouchSlop = 8;
    // A row let go this far left (half its Delete button), or flicked this fast leftwards,
    // stays open.
    static constexpr CGFloat kSwipeOpenDistance = 41;
    static constexpr CGFloat kSwipeFlickSpeed = 400;
    static constexpr double kHighlightDelay = 0.15;
    static constexpr double kTapHighlightLinger = 0.1;
    // Only the finger's last moments count for its speed at release.
    static constexpr double kVelocityWindow = 0.1;

    // The window starts with the screen's safe area.
    explicit UIWindow(CGRect frame);

    // The screen's safe area as this window covers it. A change lays out every view again.
    void setSafeAreaInsets(UIEdgeInsets insets);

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

    bool stepTo(double now) override;
    std::string kind() const override { return "window"; }

  protected:
    UIEdgeInsets rootSafeAreaInsets() const override { return safeArea_; }

  private:
    struct Sample {
        double time;
        CGPoint point;
    };
    struct Tracking {
        bool active = false;
        CGPoint start{};
        CGPoint last{};
        enum class Mode { Undecided, Control, Scroll, Swipe } mode = Mode::Undecided;
        std::shared_ptr<UIView> hit;
        std::shared_ptr<UIControl> control;
        std::shared_ptr<UIScrollView> scroll;
        std::shared_ptr<UITableViewCell> cell;
        std::vector<Sample> samples;
    };
    // A row lit by a press: from `showAt` (after the delay) until `hideAt`.
    struct PressHighlight {
        std::weak_ptr<UITableViewCell> cell;
        double showAt = 0;
        std::optional<double> hideAt;
    };

    void decideMode(CGPoint delta, double now);
    CGPoint releaseVelocity(double now) const;
    void releaseSwipe(const Tracking& t, CGFloat speed, double now);
    bool closeRevealedDeletion(const UIView& hit, double now);
    void highlightPress(const std::shared_ptr<UITableViewCell>& cell, double showAt, double now);
    void cancelPressHighlight();

    std::shared_ptr<UIViewController> root_;
    UIEdgeInsets safeArea_;
    bool visible_ = false;
    Tracking tracking_;
    PressHighlight press_;
};
