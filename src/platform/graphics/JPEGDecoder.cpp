#include "platform/graphics/JPEGDecoder.h"

#include <turbojpeg.h>

// TurboJPEG takes sizes as unsigned long.
static_assert(sizeof(unsigned long) >= sizeof(std::size_t));

namespace {

struct Decompressor {
    tjhandle handle = tjInitDecompress();
    Decompressor() = default;
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() {
        if (handle) {
            tjDestroy(handle);
        }
    }
};

} // namespace

bool hasJPEGSignature(std::span<const uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::shared_ptr<CGImage> decodeJPEG(std::span<const uint8_t> data) {
    Decompressor decompressor;
    if (!decompressor.handle) {
        return nullptr;
    }
    // TurboJPEG takes a non-const buffer but does not write to it.
    auto* jpeg = const_cast<unsigned char*>(data.data());
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decompressor.handle, jpeg, size, &width, &height, &subsampling,
                            &colorspace) != 0 ||
        width <= 0 || height <= 0 ||
        !CGImage::allowsSize(static_cast<std::size_t>(width), static_cast<std::size_t>(height))) {
        return nullptr;
    }
    auto bitmap = CGImage::makeForOverwrite(static_cast<std::size_t>(width),
                                            static_cast<std::size_t>(height));
    if (!bitmap || tjDecompress2(decompressor.handle, jpeg, size, bitmap->mutableData(), width, 0,
                                 height, TJPF_RGBA, 0) != 0) {
        return nullptr;
    }
    // JPEG has no alpha: every pixel is opaque, so the bytes are already premultiplied.
    return bitmap;
}
