#include "platform/graphics/UIImage.h"

#include "platform/ResourceFile.h"
#include "platform/Resources.h"

#include <cmath>
#include <cstdio>

UIImage::UIImage(std::shared_ptr<const CGImage> image, std::optional<ImageData> undecoded,
                 PictureExtent pixels, double scale, UIImageRenderingMode mode)
    : image_(std::move(image)), undecoded_(std::move(undecoded)), pixels_(pixels), scale_(scale),
      mode_(mode) {}

std::shared_ptr<UIImage> UIImage::variant() const {
    auto copy = std::shared_ptr<UIImage>(new UIImage(image_, undecoded_, pixels_, scale_, mode_));
    copy->accessibilityLabel_ = accessibilityLabel_;
    return copy;
}

std::shared_ptr<UIImage> UIImage::initWithData(const ImageData& data) {
    if (auto pixels = data.sizeBeforeDecoding()) {
        return std::shared_ptr<UIImage>(
            new UIImage(nullptr, data, *pixels, 1, UIImageRenderingMode::Automatic));
    }
    return imageWithCGImage(data.bitmap(), 1, UIImageRenderingMode::Automatic);
}

const std::shared_ptr<const CGImage>& UIImage::cgImage() const {
    if (undecoded_) {
        image_ = undecoded_->bitmap();
        undecoded_.reset();
        if (!image_ || image_->width() != pixels_.width || image_->height() != pixels_.height) {
            std::fprintf(stderr, "a picture whose file looked whole did not decode (damaged data); "
                                 "it shows as transparent\n");
            image_ = CGImage::make(pixels_.width, pixels_.height);
        }
    }
    return image_;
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
    const PictureExtent pixels{image->width(), image->height()};
    return std::shared_ptr<UIImage>(
        new UIImage(std::move(image), std::nullopt, pixels, scale, mode));
}

CGSize UIImage::size() const {
    return {static_cast<CGFloat>(pixels_.width) / scale_,
            static_cast<CGFloat>(pixels_.height) / scale_};
}

std::shared_ptr<UIImage> UIImage::imageWithRenderingMode(UIImageRenderingMode mode) const {
    auto image = variant();
    image->mode_ = mode;
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithAccessibilityLabel(std::string label) const {
    auto image = variant();
    image->accessibilityLabel_ = std::move(label);
    return image;
}

std::optional<ImageData> UIImagePNGRepresentation(const UIImage& image) {
    if (image.undecoded_) {
        return ImageData::pngOf(*image.undecoded_);
    }
    return ImageData::pngOf(image.cgImage());
}
