/*
 * Builds, multiplies and blends 4x4 matrices stored row by row, returning new values and leaving
 * the arguments alone. Interpolation has two paths: rotations in the plane go through their angle,
 * read back by zRotation and rebuilt by CATransform3DMakeRotation, and other transforms are
 * blended entry by entry.
 */
#include "platform/animation/CATransform3D.h"

#include <cmath>

double CATransform3D::zRotation() const {
    // A turn about z holds its cosine at (0, 0) and its sine at (0, 1). The answer lies between
    // -pi and pi, so whole turns are lost: a rotation by 3pi/2 reads back as -pi/2.
    return std::atan2(at(0, 1), at(0, 0));
}

CATransform3D CATransform3DMakeRotation(double angle, double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    // Without an axis there is no rotation, and the divisions below would be by zero.
    if (len == 0) {
        return CATransform3DIdentity;
    }
    x /= len;
    y /= len;
    z /= len;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1 - c;
    CATransform3D r;
    // The formula needs the unit axis made above. For the axis (0, 0, 1) the first row becomes c,
    // s, 0, 0 and the third 0, 0, 1, 0.
    r.m = {t * x * x + c,
           t * x * y + z * s,
           t * x * z - y * s,
           0,
           t * x * y - z * s,
           t * y * y + c,
           t * y * z + x * s,
           0,
           t * x * z + y * s,
           t * y * z - x * s,
           t * z * z + c,
           0,
           0,
           0,
           0,
           1};
    return r;
}

// With row vectors the result applies a first and then b, so swapping the arguments generally
// changes it.
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b) {
    CATransform3D r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.at(i, k) * b.at(k, j);
            }
            r.m[static_cast<std::size_t>(i * 4 + j)] = sum;
        }
    }
    return r;
}

bool CATransform3DIsIdentity(const CATransform3D& t) {
    return t == CATransform3DIdentity;
}

namespace {

bool isPlanarRotation(const CATransform3D& t) {
    // Sines and cosines carry rounding errors, so exact comparison would miss real rotations.
    const double eps = 1e-9;
    return std::abs(t.at(0, 2)) < eps && std::abs(t.at(1, 2)) < eps && std::abs(t.at(2, 0)) < eps &&
           std::abs(t.at(2, 1)) < eps && std::abs(t.at(2, 2) - 1) < eps &&
           std::abs(t.at(3, 0)) < eps && std::abs(t.at(3, 1)) < eps &&
           std::abs(t.at(0, 0) - t.at(1, 1)) < eps && std::abs(t.at(0, 1) + t.at(1, 0)) < eps;
}

} // namespace

CATransform3D CATransform3DInterpolate(const CATransform3D& from, const CATransform3D& to,
                                       double fraction) {
    if (isPlanarRotation(from) && isPlanarRotation(to)) {
        // Blending entries would squash the view on the way: halfway from 0 to pi the entries of
        // the plane are all about 0, while the angle gives a clean pi/2.
        const double a = from.zRotation() + (to.zRotation() - from.zRotation()) * fraction;
        return CATransform3DMakeRotation(a, 0, 0, 1);
    }
    CATransform3D r;
    for (std::size_t i = 0; i < r.m.size(); ++i) {
        r.m[i] = from.m[i] + (to.m[i] - from.m[i]) * fraction;
    }
    return r;
}
