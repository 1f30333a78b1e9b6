#pragma once

#include "platform/UIColor.h"

#include <QImage>
#include <QRect>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class CGImage;

// Platform images as Qt images, ready to draw: the part of the image that shows, scaled once to
// the device pixels it covers (so a frame only copies pixels, even under a rotation), in the
// raster engine's fast format, and tinted when drawn as a template. An entry goes when the
// platform frees the image, or when it has not been drawn for a while.
class ImageCache {
  public:
    static constexpr long kUnusedFramesKept = 300;

    // `source` in the image's pixels; null when the image has no pixels or a size is empty.
    const QImage& fitted(const std::shared_ptr<const CGImage>& pixels, const QRect& source,
                         QSize devicePixels, const std::optional<UIColor>& tint);
    // Ends a frame: forgets what is freed or long unused.
    void endFrame();

  private:
    // Image, source rect, device size, tint (0 for none).
    using Key = std::tuple<const CGImage*, int, int, int, int, int, int, QRgb>;
    struct Entry {
        std::weak_ptr<const CGImage> pixels;
        QImage image;
        long lastUsed = 0;
    };

    std::map<Key, Entry> entries_;
    long frame_ = 0;
};
