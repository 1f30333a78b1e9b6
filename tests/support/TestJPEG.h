#pragma once

#include "platform/graphics/CGImage.h"

#include <cstdint>
#include <vector>

// A JPEG of one colour, written by TurboJPEG (flags: TJFLAG_PROGRESSIVE for a progressive one).
std::vector<uint8_t> jpegOf(int width, int height, CGPixel colour, int flags = 0);
// The same file with another size in its frame header (baseline SOF0 or progressive SOF2).
std::vector<uint8_t> withDeclaredJPEGSize(std::vector<uint8_t> jpeg, uint16_t width,
                                          uint16_t height);
