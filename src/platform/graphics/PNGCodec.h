#pragma once

#include "platform/graphics/CGImage.h"

#include <optional>
#include <span>

bool hasPNGSignature(std::span<const uint8_t> data);

// Null for anything that is not a whole, readable PNG of an allowed size (see CGImage).
std::shared_ptr<CGImage> decodePNG(std::span<const uint8_t> data);

// Eight-bit RGBA with straight alpha.
std::optional<std::vector<uint8_t>> encodePNG(const CGImage& image);
