#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// What a picture file declares, read apart from our decoders, and a PNG's checksums put right,
// so that the image target gets mutated files past libpng's checksum test to our size checks.

struct DeclaredSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size in the header chunk, if the bytes start with a PNG signature and a whole header.
std::optional<DeclaredSize> pngDeclaredSize(const std::uint8_t* data, std::size_t size);

// The frame size a JPEG file declares, as TurboJPEG reads its header.
std::optional<DeclaredSize> jpegDeclaredSize(const std::uint8_t* data, std::size_t size);

// Rewrites the CRC of every whole chunk after the signature to match its type and data, up to
// the end chunk or the first chunk cut off. Bytes without a PNG signature are left alone.
void fixPngChunkCrcs(std::uint8_t* data, std::size_t size);
