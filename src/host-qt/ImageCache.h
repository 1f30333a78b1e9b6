#pragma once

#include "platform/UIColor.h"

#include <QImage>
#include <map>
#include <memory>
#include <utility>

class CGImage;
class UIImage;

// Platform images as Qt images. The original shares the platform's premultiplied RGBA pixels
// (no copy); a tinted one is made once per colour. Entries go when the platform frees the image.
class ImageCache {
  public:
    // Null when the image has no pixels. The device pixel ratio is the image's scale.
    const QImage& original(const UIImage& image);
    // The image's coverage (alpha) filled with one colour: how template images are drawn.
    const QImage& tinted(const UIImage& image, const UIColor& color);
    void prune();
    std::size_t size() const { return originals_.size() + tinted_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const CGImage> pixels;
        QImage image;
    };
    using TintKey = std::pair<const CGImage*, QRgb>;

    std::map<const CGImage*, Entry> originals_;
    std::map<TintKey, Entry> tinted_;
};
