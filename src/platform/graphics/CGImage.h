#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// One pixel as a bitmap stores it: colour premultiplied by alpha.
struct CGPixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
    friend bool operator==(const CGPixel&, const CGPixel&) = default;
};

// An RGBA bitmap, 8 bits per channel, premultiplied, rows top to bottom without padding.
// Built once and then shared read-only as std::shared_ptr<const CGImage>.
class CGImage {
  public:
    // Bitmaps larger than this are refused before any memory is taken for them.
    static constexpr std::size_t kMaxSide = 16384;
    static constexpr std::size_t kMaxPixels = 50'000'000;
    static bool allowsSize(std::size_t width, std::size_t height);

    // Transparent; null when the size is empty or too large.
    static std::shared_ptr<CGImage> make(std::size_t width, std::size_t height);
    // From premultiplied RGBA; null when the size is not allowed or the byte count is not
    // width * height * 4.
    static std::shared_ptr<CGImage> make(std::size_t width, std::size_t height,
                                         std::vector<uint8_t> premultipliedRGBA);
    // For a decoder to write every pixel of (see mutableData): the memory is not cleared first.
    // Null when the size is not allowed.
    static std::shared_ptr<CGImage> makeForOverwrite(std::size_t width, std::size_t height);

    // Another bitmap with the same pixels.
    std::shared_ptr<CGImage> copy() const;

    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    std::size_t bytesPerRow() const { return width_ * 4; }
    std::span<const uint8_t> bytes() const { return {bytes_.get(), byteCount()}; }
    const uint8_t* data() const { return bytes_.get(); }
    uint8_t* mutableData() { return bytes_.get(); }
    std::size_t byteCount() const { return width_ * height_ * 4; }

    // Coordinates must be inside the bitmap.
    CGPixel pixel(std::size_t x, std::size_t y) const;
    void setPixel(std::size_t x, std::size_t y, CGPixel pixel);

    // For decoders of files that store straight (not premultiplied) alpha: converts the pixels
    // written so to premultiplied ones.
    void premultiplyAlpha();
    // The pixels with straight alpha, for encoders; fully transparent pixels become 0, 0, 0, 0.
    std::vector<uint8_t> straightRGBA() const;

    // Same size and same pixels.
    friend bool operator==(const CGImage& a, const CGImage& b);

  private:
    CGImage(std::size_t width, std::size_t height, std::unique_ptr<uint8_t[]> bytes);

    std::size_t width_;
    std::size_t height_;
    std::unique_ptr<uint8_t[]> bytes_;
};
