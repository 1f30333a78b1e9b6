#pragma once

#include "platform/animation/UIMotion.h"
#include "platform/views/UIView.h"

#include <algorithm>
#include <optional>

// A view whose content moves under its bounds. A person's drag moves it and stretches it past an
// end; released with speed it coasts and slows down as on the phone, and springs back to the end
// it went past. It moves vertically; the wheel glides it there too. A thin indicator shows
// where the content stands while it moves and fades after.
class UIScrollView : public UIView, public UIMotion {
  public:
    enum class Phase { Resting, Dragging, Coasting, Bouncing, Gliding };
    static constexpr double kGlideDuration = 0.2;
    static constexpr double kIndicatorHold = 0.4;
    static constexpr double kIndicatorFade = 0.25;
    static constexpr CGFloat kIndicatorWidth = 2.5;

    using UIView::UIView;

    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset) { setBoundsOrigin(offset); }
    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size) { contentSize_ = size; }
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(UIEdgeInsets inset) { contentInset_ = inset; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    // When set, the content comes to rest only on multiples of it from the top (a picker's
    // rows): a coast is aimed at the one nearest where it would have stopped.
    CGFloat snapInterval() const { return snapInterval_; }
    void setSnapInterval(CGFloat interval) { snapInterval_ = std::max<CGFloat>(0, interval); }

    // The offsets a person can scroll to, with the insets taken into account.
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    // Moves the content at once, clamped to what can be scrolled.
    void scrollBy(CGPoint delta);
    // Scrolls the least needed to show the rect (in content coordinates) clear of the insets.
    void scrollRectToVisible(CGRect rect);

    // A finger on the content: it catches a moving scroll where it is, moves it by `dy`
    // (stretching past an end), and lets go with the content's speed in points per second.
    void beginDragging(double now);
    void dragBy(CGFloat dy);
    void endDragging(CGFloat velocity, double now);
    Phase phase() const { return phase_; }
    bool isDragging() const { return phase_ == Phase::Dragging; }
    // Coasting, springing back or gliding: moving with no finger on it.
    bool isMovingByItself() const;
    // A wheel's step: glides there; answers whether the content can move that way at all.
    bool glideBy(CGFloat dy, double now);
    // Glides to the offset (to the nearest place the content can rest); answers whether it moves.
    bool glideToOffset(CGFloat y, double now);
    // A touch that neither moved nor landed on a control or a row, at a point in the content.
    virtual void userTappedAt(CGPoint, double) {}
    // Shows the indicator for a moment (content moved by a touchpad, say).
    void flashScrollIndicators(double now);

    // Where the vertical indicator is, in the view's visible area, and how opaque at `now`.
    std::optional<CGRect> verticalScrollIndicatorRect() const;
    double scrollIndicatorAlpha(double now) const;

    bool stepTo(double now) override;
    std::string kind() const override { return "scrollView"; }

  protected:
    // The content stopped moving by itself (not a touchpad's flash of the indicator).
    virtual void didComeToRest() {}

  private:
    CGFloat offsetY() const { return contentOffset().y; }
    void setOffsetY(CGFloat y) { setContentOffset({contentOffset().x, y}); }
    // How far past the nearer end the content stands (negative above the top), 0 within.
    CGFloat overshoot() const;
    CGFloat nearestEnd(CGFloat y) const;
    CGFloat nearestStop(CGFloat y) const;
    void startCoast(CGFloat velocity, double now);
    void startBounce(CGFloat edge, CGFloat displacement, CGFloat velocity, double now);
    void comeToRest(double now);
    void coastTo(double now);
    void bounceTo(double now);
    void glideTo(double now);

    CGSize contentSize_{};
    UIEdgeInsets contentInset_{};
    bool scrollEnabled_ = true;
    CGFloat snapInterval_ = 0;

    Phase phase_ = Phase::Resting;
    // Where the finger alone would have put the content, before the stretch past an end.
    CGFloat fingerOffset_ = 0;
    double motionStart_ = 0;
    CGFloat motionFrom_ = 0;
    CGFloat motionVelocity_ = 0;
    CGFloat motionTarget_ = 0;
    std::optional<double> restedAt_;
};
