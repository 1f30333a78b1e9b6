/*
 * Computes motion in closed form: each position and speed follows from the start values and the
 * elapsed time, not from the previous frame, so uneven frames add up no error. The coast functions
 * solve one exponential for different unknowns, overshootForStretch undoes rubberBand, and the two
 * spring functions are a position and its derivative. No state is kept.
 */
#include "platform/animation/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace ScrollPhysics {
namespace {
// The per-second decay constant of the per-millisecond rate.
const double kDecay = 1000 * std::log(kDecelerationRate);
// Stiff enough to settle in about half a second, as the phone's bounce does.
constexpr double kSpringOmega = 12;
// The share of the finger's movement the content follows at the very start of a stretch; it falls
// off from there.
constexpr double kRubberBandCoefficient = 0.55;
constexpr double kRestingDistance = 0.25;
} // namespace

double coastDistance(double velocity, double t) {
    // kDecay is negative, about -2.002, so the distance grows towards -velocity / kDecay: about
    // 499.5 points for a start at 1000.
    return velocity * (std::exp(kDecay * t) - 1) / kDecay;
}

double coastVelocity(double velocity, double t) {
    return velocity * std::exp(kDecay * t);
}

double coastVelocityFor(double distance) {
    // Solves that limit for the velocity: 500 points need about 1001 points per second.
    return -distance * kDecay;
}

double coastDuration(double velocity) {
    const double speed = std::abs(velocity);
    // From 1000 points per second this is log(0.004) / -2.002, about 2.76 seconds. At or below the
    // resting speed the formula would give zero or a negative time.
    return speed <= kRestingSpeed ? 0 : std::log(kRestingSpeed / speed) / kDecay;
}

bool coastReaches(double velocity, double distance, double& t) {
    // distance = v (e^{kt} - 1) / k  =>  e^{kt} = 1 + distance k / v
    if (velocity == 0 || distance * velocity < 0) {
        return false;
    }
    const double grown = 1 + distance * kDecay / velocity;
    // The distance lies at or beyond the coast's limit, where the logarithm has no value: 600
    // points from 1000 per second gives about -0.2. On failure t is left untouched.
    if (grown <= 0) {
        return false;
    }
    t = std::log(grown) / kDecay;
    return true;
}

double rubberBand(double overshoot, double dimension) {
    if (dimension <= 0) {
        return 0;
    }
    const double sign = overshoot < 0 ? -1 : 1;
    const double x = std::abs(overshoot);
    // A finger 100 points past the end of a 500 point view gives (1 - 1 / 1.11) * 500, about 49.5.
    // The stretch nears the dimension but does not reach it.
    return sign * (1 - 1 / (x * kRubberBandCoefficient / dimension + 1)) * dimension;
}

double overshootForStretch(double stretch, double dimension) {
    if (dimension <= 0) {
        return 0;
    }
    const double sign = stretch < 0 ? -1 : 1;
    // Just short of the whole dimension, which the stretch only nears.
    const double share = std::min(std::abs(stretch) / dimension, 0.99);
    return sign * (1 / (1 - share) - 1) * dimension / kRubberBandCoefficient;
}

double springDisplacement(double displacement, double velocity, double t) {
    return (displacement + (velocity + kSpringOmega * displacement) * t) *
           std::exp(-kSpringOmega * t);
}

double springVelocity(double displacement, double velocity, double t) {
    const double b = velocity + kSpringOmega * displacement;
    return (b - kSpringOmega * (displacement + b * t)) * std::exp(-kSpringOmega * t);
}

bool springRests(double displacement, double velocity, double t) {
    // Both limits are needed, since a spring can pass its rest point at speed. At t = 0 it never
    // counts as resting, however small the start.
    return t > 0 && std::abs(springDisplacement(displacement, velocity, t)) < kRestingDistance &&
           std::abs(springVelocity(displacement, velocity, t)) < kRestingSpeed;
}

double easeOut(double fraction) {
    // Fractions past the end hold at 1. Halfway through time, 0.5 already gives 0.875 of the way.
    const double f = std::clamp(fraction, 0.0, 1.0);
    return 1 - (1 - f) * (1 - f) * (1 - f);
}

} // namespace ScrollPhysics
