#include "platform/graphics/DecodedPictures.h"

#include <algorithm>

DecodedPictures& DecodedPictures::shared() {
    static DecodedPictures pictures;
    return pictures;
}

void DecodedPictures::hold(std::vector<uint8_t> file, std::shared_ptr<CGImage> bitmap) {
    if (bitmap) {
        held_.push_back({std::move(file), std::move(bitmap)});
    }
}

bool DecodedPictures::holds(std::span<const uint8_t> file) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& held) {
        return std::equal(held.file.begin(), held.file.end(), file.begin(), file.end());
    });
}

std::shared_ptr<CGImage> DecodedPictures::take(std::span<const uint8_t> file, std::size_t width,
                                               std::size_t height) {
    const auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& held) {
        return std::equal(held.file.begin(), held.file.end(), file.begin(), file.end());
    });
    if (it == held_.end()) {
        return nullptr;
    }
    std::shared_ptr<CGImage> bitmap = std::move(it->bitmap);
    held_.erase(it);
    if (bitmap->width() != width || bitmap->height() != height) {
        return nullptr;
    }
    return bitmap;
}
