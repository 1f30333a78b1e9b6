/*
 * Turns a slider's position into a whole-minute limit and the sentence that states it. The
 * value-changed action reads the slider, stores the limit and then writes the label, if there is
 * one. The top of the slider's range stands for no limit and is stored as 0.
 */
#include "search/CookingTimeViewCell.h"

#include <cmath>
#include <limits>
#include <string>

DF_REGISTER_CLASS(CookingTimeViewCell, UITableViewCell)
    .outlet("label", &CookingTimeViewCell::setLabel, "UILabel")
    .outlet("slider", &CookingTimeViewCell::setSlider, "UISlider")
    .action("cookingTimeSliderValueChanged:", &CookingTimeViewCell::cookingTimeSliderValueChanged);

namespace {
// Truncates toward zero; a value outside the integer range (a slider with absurd limits) is
// clamped instead of overflowing, and NaN counts as 0.
std::int64_t truncatedMinutes(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    const double t = std::trunc(static_cast<double>(value));
    if (t <= lowest) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // As a double, the highest integer rounds up to 2^63, which no longer fits, so an equal value
    // must be clamped too.
    if (t >= highest) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(t);
}
} // namespace

void CookingTimeViewCell::cookingTimeSliderValueChanged(const Sender& sender) {
    // A sender that is not a slider falls back to the outlet; with neither, limit and label stay
    // unchanged.
    auto slider = std::dynamic_pointer_cast<UISlider>(sender);
    if (!slider) {
        slider = slider_;
    }
    if (!slider) {
        return;
    }
    const float value = slider->value();
    std::string text;
    if (value == slider->maximumValue()) {
        maxCookingTime_ = 0;
        text = "Any length of time";
    } else {
        maxCookingTime_ = truncatedMinutes(value);
        text = "Less than " + std::to_string(maxCookingTime_) + " minutes";
    }
    if (label_) {
        label_->setText(std::move(text));
    }
}
