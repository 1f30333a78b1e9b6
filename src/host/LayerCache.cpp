#include "host/LayerCache.h"

#include "platform/views/UIView.h"

#include <cmath>

const CanvasPicture* LayerCache::find(const UIView& view, double scale) const {
    auto it = layers_.find(&view);
    if (it == layers_.end() || it->second.scale != scale || it->second.size != view.bounds().size ||
        it->second.view.lock().get() != &view) {
        return nullptr;
    }
    it->second.used = true;
    return it->second.picture.get();
}

CanvasPicture& LayerCache::make(const UIView& view, double scale, Canvas& canvas) {
    const int width =
        std::max(1, static_cast<int>(std::ceil(view.bounds().width() * scale))) + 2 * kMarginPixels;
    const int height = std::max(1, static_cast<int>(std::ceil(view.bounds().height() * scale))) +
                       2 * kMarginPixels;
    ++made_;
    Layer& layer = layers_[&view];
    layer.view = view.sharedAs<UIView>();
    layer.scale = scale;
    layer.size = view.bounds().size;
    layer.used = true;
    layer.picture = canvas.makePicture(width, height, scale);
    return *layer.picture;
}

CGRect LayerCache::pictureRect(const UIView& view, double scale) {
    const double margin = kMarginPixels / scale;
    const double width = std::max(1.0, std::ceil(view.bounds().width() * scale)) / scale;
    const double height = std::max(1.0, std::ceil(view.bounds().height() * scale)) / scale;
    return CGRectMake(-margin, -margin, width + 2 * margin, height + 2 * margin);
}

void LayerCache::endFrame() {
    std::erase_if(layers_, [](const auto& entry) { return !entry.second.used; });
    for (auto& entry : layers_) {
        entry.second.used = false;
    }
}
