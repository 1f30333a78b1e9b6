/*
 * Moves the content of a scroll view: under a finger, with resistance past the ends, and then by
 * itself, coasting, springing or gliding. endDragging picks the motion that follows a drag. A
 * motion is stored as a phase, a start time and starting values, and stepTo computes the offset
 * for the given time from these, so steps may come at uneven intervals. A motion left to run ends
 * in comeToRest, from which the indicator's fade is timed. The caller passes in the times, which
 * must all come from one clock.
 */
#include "platform/views/UIScrollView.h"

#include "platform/ClassRegistry.h"
#include "platform/animation/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

DF_REGISTER_CLASS(UIScrollView, UIView);

namespace {
constexpr CGFloat kIndicatorInset = 3;
constexpr CGFloat kIndicatorMinLength = 36;
constexpr CGFloat kIndicatorSquashedLength = 7;
} // namespace

CGPoint UIScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

// Never less than the minimum, which std::clamp relies on. Content 300 high in a view 500 high,
// without insets, gives max(0, -200) = 0 and so stays at its start.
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
    // What lies under the insets (the keyboard's, say) is not in view.
    CGRect visible = bounds();
    visible.origin.y += std::max<CGFloat>(0, contentInset_.top);
    visible.size.height =
        std::max<CGFloat>(0, visible.height() - std::max<CGFloat>(0, contentInset_.top) -
                                 std::max<CGFloat>(0, contentInset_.bottom));
    CGPoint delta{0, 0};
    if (rect.maxY() > visible.maxY()) {
        delta.y = rect.maxY() - visible.maxY();
    }
    // Tested against the view as already moved by delta.y, so a rect too tall to fit ends with its
    // top in view: with 0 to 100 visible, a rect from 150 to 300 first gives 200, then 150.
    if (rect.minY() < visible.minY() + delta.y) {
        delta.y = rect.minY() - visible.minY();
    }
    if (rect.maxX() > visible.maxX()) {
        delta.x = rect.maxX() - visible.maxX();
    }
    if (rect.minX() < visible.minX() + delta.x) {
        delta.x = rect.minX() - visible.minX();
    }
    // scrollBy does nothing while scrolling is disabled, so the switch is lifted for this one call
    // and then put back.
    const bool enabled = scrollEnabled_;
    scrollEnabled_ = true;
    scrollBy(delta);
    scrollEnabled_ = enabled;
}

CGFloat UIScrollView::nearestEnd(CGFloat y) const {
    return std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
}

// Stops are counted from the top end, not from offset 0: with the top at -64 and an interval of
// 32, y = -20 lies 1.375 intervals down and gives -32. The outer nearestEnd holds back a stop
// rounded past the bottom end.
CGFloat UIScrollView::nearestStop(CGFloat y) const {
    const CGFloat end = nearestEnd(y);
    if (snapInterval_ <= 0) {
        return end;
    }
    const CGFloat top = minimumContentOffset().y;
    return nearestEnd(top + std::round((end - top) / snapInterval_) * snapInterval_);
}

// Negative above the top end, positive below the bottom end, 0 between them.
CGFloat UIScrollView::overshoot() const {
    return offsetY() - nearestEnd(offsetY());
}

bool UIScrollView::isMovingByItself() const {
    return phase_ == Phase::Coasting || phase_ == Phase::Bouncing || phase_ == Phase::Gliding;
}

void UIScrollView::beginDragging(double now) {
    if (!scrollEnabled_) {
        return;
    }
    // Brings a running motion up to the moment of the touch, so the finger catches the content
    // where it is now.
    stepTo(now);
    const CGFloat stretch = overshoot();
    // fingerOffset_ is where the content would be without resistance. A stretch caught in
    // mid-bounce is turned back into finger distance, so that the next dragBy goes on from the
    // offset shown instead of jumping.
    fingerOffset_ =
        nearestEnd(offsetY()) +
        static_cast<CGFloat>(ScrollPhysics::overshootForStretch(stretch, bounds().height()));
    phase_ = Phase::Dragging;
    stopMoving();
}

void UIScrollView::dragBy(CGFloat dy) {
    if (phase_ != Phase::Dragging) {
        return;
    }
    // The unresisted distance is summed and the resistance applied to the total, so the result
    // does not depend on how many events the drag was split into.
    fingerOffset_ += dy;
    const CGFloat end = nearestEnd(fingerOffset_);
    setOffsetY(end + static_cast<CGFloat>(
                         ScrollPhysics::rubberBand(fingerOffset_ - end, bounds().height())));
}

void UIScrollView::endDragging(CGFloat velocity, double now) {
    if (phase_ != Phase::Dragging) {
        return;
    }
    if (const CGFloat stretch = overshoot(); stretch != 0) {
        startBounce(nearestEnd(offsetY()), stretch, velocity, now);
    } else if (snapInterval_ > 0) {
        // Aimed at the stop nearest where the coast would end; too near to coast, it springs.
        const CGFloat target = nearestStop(
            offsetY() + static_cast<CGFloat>(ScrollPhysics::coastDistance(velocity, 1e9)));
        const auto aimed =
            static_cast<CGFloat>(ScrollPhysics::coastVelocityFor(target - offsetY()));
        if (std::abs(aimed) > ScrollPhysics::kRestingSpeed * 4) {
            startCoast(aimed, now);
        } else {
            // The spring serves here to reach a stop, not an end: from offset 90 to a stop at 96
            // it starts with a displacement of -6.
            startBounce(target, offsetY() - target, 0, now);
        }
    } else {
        startCoast(velocity, now);
    }
}

void UIScrollView::startCoast(CGFloat velocity, double now) {
    if (std::abs(velocity) <= ScrollPhysics::kRestingSpeed) {
        comeToRest(now);
        return;
    }
    phase_ = Phase::Coasting;
    motionStart_ = now;
    motionFrom_ = offsetY();
    motionVelocity_ = velocity;
    startMoving();
}

// Here motionFrom_ holds the displacement from the target, while a coast or a glide keeps an
// absolute offset in it.
void UIScrollView::startBounce(CGFloat edge, CGFloat displacement, CGFloat velocity, double now) {
    phase_ = Phase::Bouncing;
    motionStart_ = now;
    motionTarget_ = edge;
    motionFrom_ = displacement;
    motionVelocity_ = velocity;
    setOffsetY(edge + displacement);
    startMoving();
}

// didComeToRest is called last, so that an override sees the resting phase and a motion it starts
// is not overwritten here.
void UIScrollView::comeToRest(double now) {
    phase_ = Phase::Resting;
    restedAt_ = now;
    startMoving(); // the indicator still fades
    didComeToRest();
}

bool UIScrollView::glideBy(CGFloat dy, double now) {
    if (!scrollEnabled_ || phase_ == Phase::Dragging) {
        return false;
    }
    stepTo(now);
    // Steps add up during a glide: two of 50 from offset 0 aim at 100, however far the first has
    // got, if the content is long enough and no stops are set.
    const CGFloat from = phase_ == Phase::Gliding ? motionTarget_ : offsetY();
    return glideToOffset(from + dy, now);
}

bool UIScrollView::glideToOffset(CGFloat y, double now) {
    if (!scrollEnabled_ || phase_ == Phase::Dragging) {
        return false;
    }
    stepTo(now);
    const CGFloat from = phase_ == Phase::Gliding ? motionTarget_ : offsetY();
    const CGFloat target = nearestStop(y);
    // A glide already on its way to this target runs on undisturbed, and false tells that nothing
    // new was started.
    if (target == from) {
        return false;
    }
    phase_ = Phase::Gliding;
    motionStart_ = now;
    motionFrom_ = offsetY();
    motionTarget_ = target;
    startMoving();
    return true;
}

void UIScrollView::flashScrollIndicators(double now) {
    if (phase_ == Phase::Resting) {
        restedAt_ = now;
        startMoving();
    }
}

void UIScrollView::coastTo(double now) {
    const double t = std::max(0.0, now - motionStart_);
    const double duration = ScrollPhysics::coastDuration(motionVelocity_);
    const CGFloat edge = motionVelocity_ > 0 ? maximumContentOffset().y : minimumContentOffset().y;
    double reached = 0;
    // The end counts only if the coast has reached it by now and before its own time is up.
    if (ScrollPhysics::coastReaches(motionVelocity_, edge - motionFrom_, reached) &&
        reached <= std::min(t, duration)) {
        // Past the end it springs, from the end, at the speed it had there.
        const auto speed =
            static_cast<CGFloat>(ScrollPhysics::coastVelocity(motionVelocity_, reached));
        // The bounce is dated to the moment of contact, not to this step: a coast begun at 1.0
        // that reached the end after 0.3 and is stepped at 1.5 is already 0.2 into its spring.
        startBounce(edge, 0, speed, motionStart_ + reached);
        bounceTo(now);
        return;
    }
    // At rest it stands where the whole coast leads (a snapped one on its stop).
    const double along = t >= duration ? 1e9 : t;
    setOffsetY(motionFrom_ +
               static_cast<CGFloat>(ScrollPhysics::coastDistance(motionVelocity_, along)));
    if (t >= duration) {
        if (const CGFloat stretch = overshoot(); stretch != 0) {
            startBounce(nearestEnd(offsetY()), stretch, 0, now); // the content shrank meanwhile
        } else {
            // Dated to the end of the coast, so a late step does not prolong the indicator's hold.
            comeToRest(motionStart_ + duration);
        }
    }
}

void UIScrollView::bounceTo(double now) {
    const double t = std::max(0.0, now - motionStart_);
    if (ScrollPhysics::springRests(motionFrom_, motionVelocity_, t)) {
        // Set exactly on the target, dropping the small displacement the spring still had.
        setOffsetY(motionTarget_);
        comeToRest(now);
        return;
    }
    setOffsetY(motionTarget_ + static_cast<CGFloat>(ScrollPhysics::springDisplacement(
                                   motionFrom_, motionVelocity_, t)));
}

void UIScrollView::glideTo(double now) {
    const double f = (now - motionStart_) / kGlideDuration;
    setOffsetY(motionFrom_ +
               (motionTarget_ - motionFrom_) * static_cast<CGFloat>(ScrollPhysics::easeOut(f)));
    if (f >= 1) {
        comeToRest(now);
    }
}

bool UIScrollView::stepTo(double now) {
    switch (phase_) {
    case Phase::Coasting:
        coastTo(now);
        break;
    case Phase::Bouncing:
        bounceTo(now);
        break;
    case Phase::Gliding:
        glideTo(now);
        break;
    case Phase::Dragging:
        return false; // only the finger moves it
    case Phase::Resting:
        break;
    }
    // The phase is read again because the step may just have ended the motion. A resting view
    // still asks for steps until its indicator has faded.
    return phase_ != Phase::Resting || scrollIndicatorAlpha(now) > 0;
}

double UIScrollView::scrollIndicatorAlpha(double now) const {
    if (phase_ != Phase::Resting) {
        return 1;
    }
    // A view that has not yet come to rest or been flashed shows no indicator.
    if (!restedAt_) {
        return 0;
    }
    const double since = now - *restedAt_;
    if (since < kIndicatorHold) {
        return 1;
    }
    return std::clamp(1 - (since - kIndicatorHold) / kIndicatorFade, 0.0, 1.0);
}

std::optional<CGRect> UIScrollView::verticalScrollIndicatorRect() const {
    const CGRect b = bounds();
    const CGFloat track = b.height() - 2 * kIndicatorInset;
    const CGFloat extent = contentSize_.height + contentInset_.top + contentInset_.bottom;
    if (track <= 0 || extent <= 0 || b.width() <= kIndicatorWidth + kIndicatorInset) {
        return std::nullopt;
    }
    const CGFloat share = std::min<CGFloat>(1, b.height() / extent);
    const CGFloat stretch = std::abs(overshoot());
    // In a view 406 high the track is 400; an extent of 1624 gives a share of 0.25 and a length of
    // 100. An overshoot of 20 squashes it to 80, and kIndicatorSquashedLength is the floor.
    const CGFloat length =
        std::max(kIndicatorSquashedLength,
                 std::min(track, std::max(kIndicatorMinLength, track * share)) - stretch);
    const CGFloat range = maximumContentOffset().y - minimumContentOffset().y;
    const CGFloat position = range > 0 ? std::clamp((offsetY() - minimumContentOffset().y) / range,
                                                    CGFloat(0), CGFloat(1))
                                       : 0;
    // Placed relative to the visible area, without the bounds' origin. Only track - length is
    // travelled, so at position 1 the indicator's lower end stops kIndicatorInset above the
    // bottom.
    return CGRectMake(b.width() - kIndicatorInset - kIndicatorWidth,
                      kIndicatorInset + position * (track - length), kIndicatorWidth, length);
}
