#pragma once

#include "platform/graphics/CGImage.h"

#include <span>

bool hasJPEGSignature(std::span<const uint8_t> data);

// Null for anything that is not a whole, readable JPEG of an allowed size (see CGImage).
// Data that libjpeg only warns about, such as a file cut short, counts as unreadable.
std::shared_ptr<CGImage> decodeJPEG(std::span<const uint8_t> data);
