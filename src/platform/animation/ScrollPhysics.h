#pragma once

// The motion of a flicked list, in one axis, in points and seconds: the phone's exponential
// slow-down, the stretch past an end and the spring that brings it back.
namespace ScrollPhysics {

// The share of its speed a coasting scroll keeps per millisecond.
constexpr double kDecelerationRate = 0.998;
// Below this speed (points per second) a coast or a spring has come to rest.
constexpr double kRestingSpeed = 4;

// A coast that starts at `velocity`: how far it has gone and how fast it goes after `t`.
double coastDistance(double velocity, double t);
double coastVelocity(double velocity, double t);
// How long a coast from `velocity` lasts until it rests.
double coastDuration(double velocity);
// The speed at which a coast goes `distance` in all before it rests.
double coastVelocityFor(double distance);
// When a coast from `velocity` has gone `distance` (same sign as the velocity), if it gets there.
bool coastReaches(double velocity, double distance, double& t);

// A finger `overshoot` points past an end of a view `dimension` long: how far the content follows.
double rubberBand(double overshoot, double dimension);
// The overshoot that stretches that far: where a finger that catches a stretched list stands.
double overshootForStretch(double stretch, double dimension);

// A critically damped spring that starts `displacement` from its rest point at `velocity`.
double springDisplacement(double displacement, double velocity, double t);
double springVelocity(double displacement, double velocity, double t);
bool springRests(double displacement, double velocity, double t);

// Starts fast and settles gently (a cubic), for a fraction of a glide, a snap or a slide.
double easeOut(double fraction);

} // namespace ScrollPhysics
