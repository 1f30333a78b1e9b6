#include "host-qt/LayerCache.h"

#include "platform/views/UIView.h"

#include <cmath>

const QImage* LayerCache::find(const UIView& view, double scale) const {
    auto it = layers_.find(&view);
    if (it == layers_.end() || it->second.scale != scale || it->second.size != view.bounds().size ||
        it->second.view.lock().get() != &view) {
        return nullptr;
    }
    it->second.used = true;
    return &it->second.image;
}

QImage& LayerCache::make(const UIView& view, double scale) {
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(view.bounds().width() * scale))) +
                           2 * kMarginPixels,
                       std::max(1, static_cast<int>(std::ceil(view.bounds().height() * scale))) +
                           2 * kMarginPixels);
    ++made_;
    Layer& layer = layers_[&view];
    layer.view = view.sharedAs<UIView>();
    layer.scale = scale;
    layer.size = view.bounds().size;
    layer.used = true;
    layer.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.image.setDevicePixelRatio(scale);
    layer.image.fill(Qt::transparent);
    return layer.image;
}

QRectF LayerCache::pictureRect(const UIView& view, double scale) {
    const double margin = kMarginPixels / scale;
    const double width = std::max(1.0, std::ceil(view.bounds().width() * scale)) / scale;
    const double height = std::max(1.0, std::ceil(view.bounds().height() * scale)) / scale;
    return {-margin, -margin, width + 2 * margin, height + 2 * margin};
}

void LayerCache::endFrame() {
    std::erase_if(layers_, [](const auto& entry) { return !entry.second.used; });
    for (auto& entry : layers_) {
        entry.second.used = false;
    }
}
