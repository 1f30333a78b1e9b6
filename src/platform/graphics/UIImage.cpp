#include "platform/graphics/UIImage.h"

#include "platform/Resources.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// A picture file larger than this cannot hold an image of an allowed size in any sane encoding.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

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
    auto bytes = readFile(*path);
    return bytes ? initWithData(ImageData(std::move(*bytes))) : nullptr;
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
