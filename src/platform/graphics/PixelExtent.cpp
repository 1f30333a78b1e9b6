#include "platform/graphics/PixelExtent.h"

#include "platform/graphics/CGImage.h"

#include <cmath>

std::size_t pixelExtent(CGFloat points, double scale) {
    const double pixels = points * scale;
    if (!std::isfinite(pixels) || pixels <= 0) {
        return 0;
    }
    if (pixels > static_cast<double>(CGImage::kMaxSide)) {
        return CGImage::kMaxSide + 1;
    }
    const double nearest = std::round(pixels);
    return static_cast<std::size_t>(std::abs(pixels - nearest) < 1e-6 ? nearest
                                                                      : std::ceil(pixels));
}
