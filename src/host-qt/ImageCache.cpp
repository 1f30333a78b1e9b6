#include "host-qt/ImageCache.h"

#include "host-qt/ViewLooks.h"
#include "platform/graphics/UIImage.h"

#include <QPainter>

namespace {
const QImage& nullImage() {
    static const QImage none;
    return none;
}

// The entry is current only while the platform still holds the same pixels at that address.
template <class Map, class Key>
const QImage* cached(Map& map, const Key& key, const CGImage* pixels) {
    auto it = map.find(key);
    if (it == map.end()) {
        return nullptr;
    }
    if (it->second.pixels.lock().get() != pixels) {
        map.erase(it);
        return nullptr;
    }
    return &it->second.image;
}
} // namespace

const QImage& ImageCache::original(const UIImage& image) {
    const auto pixels = image.cgImage();
    if (!pixels || pixels->width() == 0 || pixels->height() == 0) {
        return nullImage();
    }
    if (const QImage* hit = cached(originals_, pixels.get(), pixels.get())) {
        return *hit;
    }
    // Wraps the platform's buffer; the cache entry is dropped before the pixels are freed.
    QImage wrapped(
        pixels->data(), static_cast<int>(pixels->width()), static_cast<int>(pixels->height()),
        static_cast<qsizetype>(pixels->bytesPerRow()), QImage::Format_RGBA8888_Premultiplied);
    wrapped.setDevicePixelRatio(image.scale() > 0 ? image.scale() : 1);
    auto& entry = originals_[pixels.get()];
    entry = {pixels, std::move(wrapped)};
    return entry.image;
}

const QImage& ImageCache::tinted(const UIImage& image, const UIColor& color) {
    const QImage& source = original(image);
    if (source.isNull()) {
        return nullImage();
    }
    const auto pixels = image.cgImage();
    const QColor tint = toQColor(color);
    const TintKey key{pixels.get(), tint.rgba()};
    if (const QImage* hit = cached(tinted_, key, pixels.get())) {
        return *hit;
    }
    QImage shape(source.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    shape.setDevicePixelRatio(source.devicePixelRatio());
    {
        QPainter p(&shape);
        p.drawImage(0, 0, source);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shape.rect(), tint);
    }
    auto& entry = tinted_[key];
    entry = {pixels, std::move(shape)};
    return entry.image;
}

void ImageCache::prune() {
    std::erase_if(originals_, [](const auto& e) { return e.second.pixels.expired(); });
    std::erase_if(tinted_, [](const auto& e) { return e.second.pixels.expired(); });
}
