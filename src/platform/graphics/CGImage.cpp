#include "platform/graphics/CGImage.h"

#include <algorithm>

namespace {

constexpr unsigned kFull = 255;

// Both round to nearest, so a premultiplied value survives the trip to straight alpha and back.
uint8_t premultiplied(unsigned channel, unsigned alpha) {
    return static_cast<uint8_t>((channel * alpha + kFull / 2) / kFull);
}

uint8_t straight(unsigned channel, unsigned alpha) {
    if (alpha == 0) {
        return 0;
    }
    const unsigned value = (channel * kFull * 2 + alpha) / (alpha * 2);
    return static_cast<uint8_t>(value > kFull ? kFull : value);
}

} // namespace

bool CGImage::allowsSize(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

CGImage::CGImage(std::size_t width, std::size_t height, std::unique_ptr<uint8_t[]> bytes)
    : width_(width), height_(height), bytes_(std::move(bytes)) {}

std::shared_ptr<CGImage> CGImage::make(std::size_t width, std::size_t height) {
    if (!allowsSize(width, height)) {
        return nullptr;
    }
    return std::shared_ptr<CGImage>(
        new CGImage(width, height, std::make_unique<uint8_t[]>(width * height * 4)));
}

std::shared_ptr<CGImage> CGImage::makeForOverwrite(std::size_t width, std::size_t height) {
    if (!allowsSize(width, height)) {
        return nullptr;
    }
    return std::shared_ptr<CGImage>(
        new CGImage(width, height, std::unique_ptr<uint8_t[]>(new uint8_t[width * height * 4])));
}

std::shared_ptr<CGImage> CGImage::make(std::size_t width, std::size_t height,
                                       std::vector<uint8_t> premultipliedRGBA) {
    if (!allowsSize(width, height) || premultipliedRGBA.size() != width * height * 4) {
        return nullptr;
    }
    auto image = makeForOverwrite(width, height);
    std::copy(premultipliedRGBA.begin(), premultipliedRGBA.end(), image->mutableData());
    return image;
}

std::shared_ptr<CGImage> CGImage::copy() const {
    auto image = makeForOverwrite(width_, height_);
    std::copy(data(), data() + byteCount(), image->mutableData());
    return image;
}

void CGImage::premultiplyAlpha() {
    uint8_t* rgba = mutableData();
    for (std::size_t i = 0; i < byteCount(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = premultiplied(rgba[i + c], rgba[i + 3]);
        }
    }
}

CGPixel CGImage::pixel(std::size_t x, std::size_t y) const {
    const uint8_t* p = &bytes_[(y * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void CGImage::setPixel(std::size_t x, std::size_t y, CGPixel pixel) {
    uint8_t* p = &bytes_[(y * width_ + x) * 4];
    p[0] = pixel.red;
    p[1] = pixel.green;
    p[2] = pixel.blue;
    p[3] = pixel.alpha;
}

std::vector<uint8_t> CGImage::straightRGBA() const {
    std::vector<uint8_t> rgba(data(), data() + byteCount());
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = straight(rgba[i + c], rgba[i + 3]);
        }
    }
    return rgba;
}

bool operator==(const CGImage& a, const CGImage& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           std::equal(a.data(), a.data() + a.byteCount(), b.data());
}
