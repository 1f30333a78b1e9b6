#pragma once

#include "platform/NSObject.h"
#include "platform/animation/NSValue.h"

#include <optional>
#include <string>
#include <vector>

// A keyframe animation is data: the host evaluates it at a time it passes in.
class CAKeyframeAnimation : public NSObject {
  public:
    static std::shared_ptr<CAKeyframeAnimation> animationWithKeyPath(std::string keyPath);

    const std::string& keyPath() const { return keyPath_; }
    const std::vector<NSValue>& values() const { return values_; }
    void setValues(std::vector<NSValue> values) { values_ = std::move(values); }
    bool autoreverses() const { return autoreverses_; }
    void setAutoreverses(bool v) { autoreverses_ = v; }
    double duration() const { return duration_; }
    void setDuration(double d) { duration_ = d; }
    float repeatCount() const { return repeatCount_; }
    void setRepeatCount(float c) { repeatCount_ = c; }
    double beginTime() const { return beginTime_; }
    void setBeginTime(double t) { beginTime_ = t; }

    // Total active time; infinite when it repeats forever.
    double activeDuration() const;
    // The animated value at media time t, or nothing before it begins or once it has ended.
    std::optional<NSValue> valueAtTime(double t) const;

    std::shared_ptr<CAKeyframeAnimation> copy() const;

  private:
    std::string keyPath_;
    std::vector<NSValue> values_;
    bool autoreverses_ = false;
    double duration_ = 0.25;
    float repeatCount_ = 0;
    double beginTime_ = 0;
};
