#include "platform/graphics/PNGCodec.h"

#include "platform/graphics/PictureSize.h"

#include <algorithm>
#include <array>
#include <memory>
#include <png.h>

namespace {

// libpng's simplified API: it keeps its error jumps to itself, so none cross C++ frames here.
png_image emptyImage() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

} // namespace

bool hasPNGSignature(std::span<const uint8_t> data) {
    static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return data.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), data.begin());
}

std::shared_ptr<CGImage> decodePNG(std::span<const uint8_t> data) {
    png_image image = emptyImage();
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        return nullptr;
    }
    if (!pictureSizeFits(image.width, image.height)) {
        png_image_free(&image);
        return nullptr;
    }
    auto bitmap = CGImage::makeForOverwrite(image.width, image.height);
    if (!bitmap) {
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, bitmap->mutableData(), 0, nullptr)) {
        return nullptr;
    }
    bitmap->premultiplyAlpha();
    return bitmap;
}

std::optional<std::vector<uint8_t>> encodePNG(const CGImage& source) {
    png_image image = emptyImage();
    image.width = static_cast<png_uint_32>(source.width());
    image.height = static_cast<png_uint_32>(source.height());
    image.format = PNG_FORMAT_RGBA;
    // Fast compression, in one pass into a buffer of the largest size the image can take,
    // which is then given back: only what the file needs is kept.
    image.flags |= PNG_IMAGE_FLAG_FAST;
    const std::vector<uint8_t> rgba = source.straightRGBA();
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::unique_ptr<uint8_t[]>(new uint8_t[size]);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, rgba.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(buffer.get(), buffer.get() + size);
}
