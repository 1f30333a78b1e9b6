#pragma once

#include "platform/views/UIControl.h"

class UISlider : public UIControl {
  public:
    using UIControl::UIControl;

    float value() const { return value_; }
    void setValue(float value);
    float minimumValue() const { return minimum_; }
    void setMinimumValue(float v);
    float maximumValue() const { return maximum_; }
    void setMaximumValue(float v);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool c) { continuous_ = c; }

    // The value a touch at x (in the receiver's space) chooses; the ends give exactly the limits.
    float valueAtX(CGFloat x) const;
    CGFloat xForValue(float value) const;

    // The keyboard reaches a slider: with the focus, the arrow keys move it a step at a time.
    bool canBecomeFocused() const override { return isEnabled(); }
    bool canBecomeFirstResponder() const override { return canBecomeFocused(); }
    // One unit of the value (a minute of cooking time), or a tenth of a narrower range.
    float keyboardStep() const;
    // Moves the value by whole steps within the limits and, if it changed, sends the
    // value-changed event as a drag would.
    void stepBy(int steps);

    // Whether a touch at the point lands on the thumb (a finger's width around it).
    bool isOnThumb(CGPoint point) const;

    // Only a touch that lands on the thumb moves it, and it keeps the thumb under the finger:
    // a tap on the track does not make the value jump.
    void beginTracking(CGPoint point) override;
    void continueTracking(CGPoint point) override;
    void endTracking(CGPoint point) override;
    void cancelTracking() override;
    bool tracksDrags() const override { return grab_.has_value(); }

    std::string kind() const override { return "slider"; }
    std::optional<std::string> displayedText() const override;

  private:
    void trackTo(CGFloat x);
    static constexpr CGFloat kThumbInset = 14;
    // Half the phone's 44-point touch target.
    static constexpr CGFloat kThumbReach = 22;

    // While the thumb is held: where the finger is on it, from its centre.
    std::optional<CGFloat> grab_;

    float value_ = 0.5f;
    float minimum_ = 0;
    float maximum_ = 1;
    bool continuous_ = true;
};
