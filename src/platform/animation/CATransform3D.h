#pragma once

#include <array>

// A 4x4 transform in row-vector convention, as Core Animation uses it.
struct CATransform3D {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double at(int row, int col) const { return m[static_cast<std::size_t>(row * 4 + col)]; }
    // Angle of the rotation about z that this transform applies to the plane.
    double zRotation() const;
    friend bool operator==(const CATransform3D&, const CATransform3D&) = default;
};

inline const CATransform3D CATransform3DIdentity{};

CATransform3D CATransform3DMakeRotation(double angle, double x, double y, double z);
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
bool CATransform3DIsIdentity(const CATransform3D& t);
// Interpolates as Core Animation does for rotations in the plane: by angle, not by matrix entries.
CATransform3D CATransform3DInterpolate(const CATransform3D& from, const CATransform3D& to,
                                       double fraction);
