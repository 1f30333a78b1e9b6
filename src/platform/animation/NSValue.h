/*
 * Boxes either a number or a transform, so that one keyframe list type serves both. Reading the
 * kind that is not held gives a neutral value, identity or zero, instead of throwing, so a caller
 * that must tell them apart asks holdsTransform first.
 */
#pragma once

#include "platform/Geometry.h"
#include "platform/animation/CATransform3D.h"

#include <variant>

// A boxed animation value.
class NSValue {
  public:
    static NSValue valueWithCATransform3D(const CATransform3D& t) { return NSValue(t); }
    static NSValue valueWithDouble(double d) { return NSValue(d); }

    bool holdsTransform() const { return std::holds_alternative<CATransform3D>(value_); }
    CATransform3D CATransform3DValue() const {
        return holdsTransform() ? std::get<CATransform3D>(value_) : CATransform3DIdentity;
    }
    double doubleValue() const {
        return std::holds_alternative<double>(value_) ? std::get<double>(value_) : 0;
    }
    friend bool operator==(const NSValue&, const NSValue&) = default;

  private:
    // Private, so that outside code names the kind it boxes through one of the factories.
    explicit NSValue(std::variant<double, CATransform3D> v) : value_(v) {}
    std::variant<double, CATransform3D> value_;
};
