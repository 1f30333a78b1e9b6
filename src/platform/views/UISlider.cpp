/*
 * Keeps a value between two limits and moves it by dragging the thumb or by steps. beginTracking()
 * sets grab_ only for a touch on the thumb; without it the later tracking calls change nothing.
 * Setting the value or a limit from code sends no event.
 */
#include "platform/views/UISlider.h"

#include "platform/ClassRegistry.h"
#include "platform/text/StringFormat.h"

#include <algorithm>
#include <cmath>

DF_REGISTER_CLASS(UISlider, UIControl);

void UISlider::setValue(float value) {
    // NaN compares false with both limits and would pass through the clamp, so the old value
    // stays.
    if (std::isnan(value)) {
        return;
    }
    // The limits are set one at a time and may be crossed for a while; the value is then the
    // minimum, and the clamp's bounds stay in order.
    value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
}

void UISlider::setMinimumValue(float v) {
    minimum_ = v;
    setValue(value_);
}

void UISlider::setMaximumValue(float v) {
    maximum_ = v;
    setValue(value_);
}

float UISlider::valueAtX(CGFloat x) const {
    const CGFloat track = bounds().width() - 2 * kThumbInset;
    if (track <= 0) {
        return minimum_;
    }
    const double fraction = std::clamp((x - kThumbInset) / track, 0.0, 1.0);
    // Float rounding in the sum below could miss the maximum by a little.
    if (fraction >= 1) {
        return maximum_;
    }
    return minimum_ + static_cast<float>(fraction) * (maximum_ - minimum_);
}

CGFloat UISlider::xForValue(float value) const {
    const float span = maximum_ - minimum_;
    const double fraction = span > 0 ? (value - minimum_) / span : 0;
    return kThumbInset + fraction * (bounds().width() - 2 * kThumbInset);
}

float UISlider::keyboardStep() const {
    // A range of 0 to 60 steps by 1, one of 0 to 1 by 0.1, and crossed limits by 0.
    return std::min(1.0f, std::max(0.0f, maximum_ - minimum_) / 10);
}

void UISlider::stepBy(int steps) {
    const float before = value_;
    setValue(value_ + static_cast<float>(steps) * keyboardStep());
    if (value_ != before) {
        sendActionsForControlEvents(UIControlEventValueChanged);
    }
}

void UISlider::trackTo(CGFloat x) {
    const float before = value_;
    setValue(valueAtX(x));
    if (value_ != before && continuous_) {
        sendActionsForControlEvents(UIControlEventValueChanged);
    }
}

bool UISlider::isOnThumb(CGPoint point) const {
    return pointInside(point) && std::abs(point.x - xForValue(value_)) <= kThumbReach;
}

void UISlider::beginTracking(CGPoint point) {
    grab_.reset();
    if (isOnThumb(point)) {
        UIControl::beginTracking(point);
        // With the thumb's centre at 100, a touch at 106 stores 6; a finger moved to 126 then puts
        // the centre at 120.
        grab_ = point.x - xForValue(value_);
    }
}

void UISlider::continueTracking(CGPoint point) {
    if (grab_) {
        trackTo(point.x - *grab_);
    }
}

void UISlider::endTracking(CGPoint point) {
    if (!grab_) {
        return;
    }
    const float before = value_;
    setHighlighted(false);
    setValue(valueAtX(point.x - *grab_));
    grab_.reset();
    // A slider that is not continuous sent nothing during the drag, so it sends now even if the
    // value is unchanged.
    if (!continuous_ || value_ != before) {
        sendActionsForControlEvents(UIControlEventValueChanged);
    }
}

void UISlider::cancelTracking() {
    // The value stays where the drag has left it.
    grab_.reset();
    UIControl::cancelTracking();
}

std::optional<std::string> UISlider::displayedText() const {
    return stringWithFormat("%g", static_cast<double>(value_));
}
