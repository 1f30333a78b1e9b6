#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/PictureSize.h"

#include <optional>
#include <span>

bool hasJPEGSignature(std::span<const uint8_t> data);

// Null for anything that is not a whole, readable JPEG. A picture larger than the picture limit
// (see PictureSize) is decoded at the largest of 1/2, 1/4 or 1/8 its size that fits, and refused
// when none does, or when it is progressive (decoded whole in memory) and larger than the limit.
// Data that libjpeg only warns about, such as a file cut short, counts as unreadable. A picture
// a host decoded already for these bytes, at the size this would decode them to, is taken from
// DecodedPictures instead, unless the file asks to be shown turned or mirrored (Exif).
std::shared_ptr<CGImage> decodeJPEG(std::span<const uint8_t> data);

// The size decodeJPEG would decode the file to, told without decoding it: null unless the header
// reads within the limits above and every marker segment and scan is whole up to the end-of-image
// marker (what a file cut short or overwritten lacks). Damage inside a scan's entropy-coded data
// shows only when it is decoded.
std::optional<PictureExtent> wholeJPEGSize(std::span<const uint8_t> data);
