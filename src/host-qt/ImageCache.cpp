/*
 * Keeps scaled and tinted copies of platform images between frames. fitted() clips the request,
 * looks it up by image address, geometry and tint, and calls render() only on a miss. endFrame()
 * advances the frame counter that dates each use and drops stale entries, so a returned reference
 * should not be held past it.
 */
#include "host-qt/ImageCache.h"

#include "host-qt/QtDrawing.h"
#include "platform/graphics/CGImage.h"

#include <QPainter>

namespace {
const QImage& nullImage() {
    static const QImage none;
    return none;
}

QImage render(const CGImage& pixels, const QRect& source, QSize devicePixels,
              const std::optional<UIColor>& tint) {
    // A view of the part of the platform's buffer that shows, only read while this entry is
    // made: no copy of the bitmap is taken on the way.
    const uint8_t* origin = pixels.data() +
                            static_cast<std::size_t>(source.y()) * pixels.bytesPerRow() +
                            static_cast<std::size_t>(source.x()) * 4;
    // The stride stays that of the whole bitmap, so each row of a narrower part starts at the
    // right place.
    QImage part(origin, source.width(), source.height(),
                static_cast<qsizetype>(pixels.bytesPerRow()),
                QImage::Format_RGBA8888_Premultiplied);
    if (part.size() != devicePixels) {
        part = part.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The change of format also gives the result its own memory, so the entry does not depend on
    // the platform's buffer.
    QImage ready = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint) {
        QPainter p(&ready);
        // SourceIn keeps the image's alpha and replaces its colour with the tint.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(ready.rect(), toQColor(*tint));
    }
    return ready;
}
} // namespace

const QImage& ImageCache::fitted(const std::shared_ptr<const CGImage>& pixels, const QRect& source,
                                 QSize devicePixels, const std::optional<UIColor>& tint) {
    if (!pixels || devicePixels.isEmpty()) {
        return nullImage();
    }
    // Clipping keeps render() from reading outside the bitmap.
    const QRect clipped = source.intersected(
        QRect(0, 0, static_cast<int>(pixels->width()), static_cast<int>(pixels->height())));
    if (clipped.isEmpty()) {
        return nullImage();
    }
    const Key key{pixels.get(),          clipped.x(),
                  clipped.y(),           clipped.width(),
                  clipped.height(),      devicePixels.width(),
                  devicePixels.height(), tint ? toQColor(*tint).rgba() : 0};
    auto it = entries_.find(key);
    // The key holds a bare address, which can be reused after an image is freed; the weak pointer
    // shows whether it is still the same image.
    if (it != entries_.end() && it->second.pixels.lock() != pixels) {
        entries_.erase(it); // another image now lives at that address
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_.emplace(key, Entry{pixels, render(*pixels, clipped, devicePixels, tint), 0})
                 .first;
    }
    it->second.lastUsed = frame_;
    return it->second.image;
}

void ImageCache::endFrame() {
    ++frame_;
    // An entry last drawn in frame 10 survives until the counter reaches 311, when the difference
    // first exceeds 300.
    std::erase_if(entries_, [this](const auto& e) {
        return e.second.pixels.expired() || frame_ - e.second.lastUsed > kUnusedFramesKept;
    });
}
