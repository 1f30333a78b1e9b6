/*
 * Evaluates evenly spaced keyframes: valueAtTime turns a media time into a place within the cycle,
 * then into a pair of neighbouring values, and blends them. Evaluation changes no state, so the
 * host may ask for any time in any order.
 */
#include "platform/animation/CAKeyframeAnimation.h"

#include <cmath>
#include <limits>

std::shared_ptr<CAKeyframeAnimation>
CAKeyframeAnimation::animationWithKeyPath(std::string keyPath) {
    auto a = std::make_shared<CAKeyframeAnimation>();
    a->keyPath_ = std::move(keyPath);
    return a;
}

double CAKeyframeAnimation::activeDuration() const {
    if (std::isinf(repeatCount_)) {
        return std::numeric_limits<double>::infinity();
    }
    // A count of zero or less plays once. A duration of 0.25 with count 3 and autoreverse lasts 3
    // * 0.25 * 2 = 1.5 seconds.
    const double cycles = repeatCount_ > 0 ? repeatCount_ : 1;
    return cycles * duration_ * (autoreverses_ ? 2 : 1);
}

std::optional<NSValue> CAKeyframeAnimation::valueAtTime(double t) const {
    if (values_.empty() || duration_ <= 0) {
        return std::nullopt;
    }
    const double local = t - beginTime_;
    // The end is exclusive: at exactly the active duration there is no value any more.
    if (local < 0 || local >= activeDuration()) {
        return std::nullopt;
    }
    const double period = duration_ * (autoreverses_ ? 2 : 1);
    // Runs from 0 to 1, or up to 2 with autoreverse, where 1.5 folds back to 0.5.
    double phase = std::fmod(local, period) / duration_;
    if (phase > 1) {
        phase = 2 - phase; // the swing back
    }
    if (values_.size() == 1) {
        return values_.front();
    }
    const double scaled = phase * static_cast<double>(values_.size() - 1);
    // With three values, phase 0.75 scales to 1.5: index 1, fraction 0.5. Phase 1 scales to 2, and
    // the cap holds the index at 1 so that index + 1 stays in range. The single-value return above
    // keeps size - 2 from wrapping.
    const auto index = std::min(static_cast<std::size_t>(scaled), values_.size() - 2);
    const double fraction = scaled - static_cast<double>(index);
    const NSValue& a = values_[index];
    const NSValue& b = values_[index + 1];
    if (a.holdsTransform()) {
        return NSValue::valueWithCATransform3D(
            CATransform3DInterpolate(a.CATransform3DValue(), b.CATransform3DValue(), fraction));
    }
    return NSValue::valueWithDouble(a.doubleValue() +
                                    (b.doubleValue() - a.doubleValue()) * fraction);
}

std::shared_ptr<CAKeyframeAnimation> CAKeyframeAnimation::copy() const {
    auto c = std::make_shared<CAKeyframeAnimation>();
    c->keyPath_ = keyPath_;
    c->values_ = values_;
    c->autoreverses_ = autoreverses_;
    c->duration_ = duration_;
    c->repeatCount_ = repeatCount_;
    c->beginTime_ = beginTime_;
    return c;
}
