#include "platform/graphics/UIImage.h"

#include "platform/ResourceFile.h"
#include "platform/Resources.h"

#include <cmath>

UIImage::UIImage(std::shared_ptr<const CGImage> image, double scale, UIImageRenderingMode mode)
    : image_(std::move(image)), scale_(scale), mode_(mode) {}

std::shared_ptr<UIImage> UIImage::initWithData(const ImageData& data) {
    return imageWithCGImage(data.bitmap(), 1, UIImageRenderingMode::Automatic);
}

std::shared_ptr<UIImage> UIImage::imageNamed(std::string_view name) {
    const auto path = resourcePath(name);
    if (!path) {
        return nullptr;
    }
    auto file = readResourceFile(*path, kMaxPictureFileBytes);
    return file.bytes ? initWithData(ImageData(std::move(*file.bytes))) : nullptr;
}

std::shared_ptr<UIImage> UIImage::imageWithCGImage(std::shared_ptr<const CGImage> image,
                                                   double scale, UIImageRenderingMode mode) {
    if (!image || !std::isfinite(scale) || scale <= 0) {
        return nullptr;
    }
    return std::shared_ptr<UIImage>(new UIImage(std::move(image), scale, mode));
}

CGSize UIImage::size() const {
    return {static_cast<CGFloat>(image_->width()) / scale_,
            static_cast<CGFloat>(image_->height()) / scale_};
}

std::shared_ptr<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
    auto variant = std::shared_ptr<UIImage>(new UIImage(image_, scale_, mode));
    variant->accessibilityLabel_ = accessibilityLabel_;
    return variant;
}

std::shared_ptr<UIImage> UIImage::imageWithAccessibilityLabel(std::string label) const {
    auto variant = std::shared_ptr<UIImage>(new UIImage(image_, scale_, mode_));
    variant->accessibilityLabel_ = std::move(label);
    return variant;
}

std::optional<ImageData> UIImagePNGRepresentation(const UIImage& image) {
    return ImageData::pngOf(image.cgImage());
}
