#include "platform/graphics/PictureSize.h"
#include "platform/graphics/UIImage.h"
#include "targets/FuzzTargets.h"
#include "targets/PictureHeaders.h"

#include <algorithm>
#include <vector>

namespace {
// Round trips are checked on small images only, to keep each run fast.
constexpr std::size_t kRoundTripPixels = 64 * 64;
constexpr std::size_t kCheckedPixels = 256 * 256;

FuzzFinding checkBitmap(const CGImage& bitmap) {
    if (!pictureSizeFits(bitmap.width(), bitmap.height())) {
        return "decoded a bitmap larger than a picture may be";
    }
    if (bitmap.bytes().size() != bitmap.width() * bitmap.height() * 4) {
        return "the bitmap's byte count does not match its size";
    }
    // Every pixel of a small bitmap, an even spread of a large one's: a picture at the limit
    // would cost more to check than to decode.
    const auto& bytes = bitmap.bytes();
    const std::size_t pixels = bytes.size() / 4;
    const std::size_t stride = 4 * std::max<std::size_t>(1, pixels / kCheckedPixels);
    for (std::size_t i = 0; i < bytes.size(); i += stride) {
        if (bytes[i] > bytes[i + 3] || bytes[i + 1] > bytes[i + 3] || bytes[i + 2] > bytes[i + 3]) {
            return "a pixel has a colour channel above its alpha (not premultiplied)";
        }
    }
    return std::nullopt;
}

// A picture within the limit decodes at the size it declares. A larger PNG is refused; a
// larger JPEG is refused or decoded scaled down, never larger on either side.
FuzzFinding checkDeclaredSize(const CGImage& bitmap, const std::uint8_t* data, std::size_t size) {
    const auto png = pngDeclaredSize(data, size);
    const auto declared = png ? png : jpegDeclaredSize(data, size);
    if (!declared) {
        return "a picture decoded whose header does not read";
    }
    if (pictureSizeFits(declared->width, declared->height)) {
        if (bitmap.width() != declared->width || bitmap.height() != declared->height) {
            return "a picture within the size limit did not decode at the size it declares";
        }
    } else if (png) {
        return "a PNG over the size limit decoded";
    } else if (bitmap.width() > declared->width || bitmap.height() > declared->height) {
        return "a JPEG over the size limit decoded larger than it declares";
    }
    return std::nullopt;
}
} // namespace

FuzzFinding fuzzImage(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto image = UIImage::initWithData(bytes);
    if (!image) {
        return std::nullopt;
    }
    const auto& bitmap = image->cgImage();
    if (!bitmap) {
        return "an image without a bitmap";
    }
    if (auto finding = checkBitmap(*bitmap)) {
        return finding;
    }
    if (auto finding = checkDeclaredSize(*bitmap, data, size)) {
        return finding;
    }
    if (image->size().width != static_cast<double>(bitmap->width()) ||
        image->size().height != static_cast<double>(bitmap->height())) {
        return "an image from data does not have scale 1";
    }
    if (bitmap->width() * bitmap->height() > kRoundTripPixels) {
        return std::nullopt;
    }
    // What decodes can be written as PNG and read back unchanged. The bytes are decoded as a
    // file of their own: the PNG data itself would give its bitmap back without decoding.
    const auto png = UIImagePNGRepresentation(*image);
    if (!png || png->bytes().empty()) {
        return "a decoded image could not be encoded as PNG";
    }
    const auto again = UIImage::initWithData(ImageData(png->bytes()));
    if (!again || again->cgImage()->width() != bitmap->width() ||
        again->cgImage()->height() != bitmap->height()) {
        return "the PNG of a decoded image does not decode to its size";
    }
    if (!(*again->cgImage() == *bitmap)) {
        return "the PNG of a decoded image does not decode to the same pixels";
    }
    return std::nullopt;
}
