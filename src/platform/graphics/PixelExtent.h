#pragma once

#include "platform/Geometry.h"

#include <cstddef>

// Whole pixels that cover a length in points at a scale, rounding up (a length within
// floating-point error of a whole pixel count is that count). 0 when the length is not a
// positive number; above CGImage::kMaxSide it is capped just past that limit.
std::size_t pixelExtent(CGFloat points, double scale);
