#pragma once

#include "platform/graphics/CGImage.h"

#include <optional>
#include <span>

bool hasPNGSignature(std::span<const uint8_t> data);

// Null for anything that is not a whole, readable PNG within the picture limit (see
// PictureSize); the size is read from the header before any memory is taken for pixels.
std::shared_ptr<CGImage> decodePNG(std::span<const uint8_t> data);

// Eight-bit RGBA with straight alpha.
std::optional<std::vector<uint8_t>> encodePNG(const CGImage& image);
