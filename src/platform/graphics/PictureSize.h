#pragma once

#include <cstddef>

// How large a decoded picture may be. The app shows a picture at most a screen wide, a few
// hundred points at scale 3, so this is several times what it can show, and a picture at the
// limit costs 64 MiB as a bitmap. Larger JPEGs are decoded scaled down (by 1/2, 1/4 or 1/8)
// to fit; larger PNGs are refused, since PNG cannot be decoded at a smaller scale cheaply.
inline constexpr std::size_t kMaxPictureSide = 4096;

inline bool pictureSizeFits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// A picture's size in pixels.
struct PictureExtent {
    std::size_t width = 0;
    std::size_t height = 0;
    friend bool operator==(const PictureExtent&, const PictureExtent&) = default;
};
