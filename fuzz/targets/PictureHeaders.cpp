/*
 * Reads the width and height that a PNG or JPEG declares without decoding its pixels, and rewrites
 * PNG chunk checksums in place. The PNG functions work on the raw bytes through a shared signature
 * test and big-endian helpers, while TurboJPEG reads the JPEG header.
 */
#include "targets/PictureHeaders.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <turbojpeg.h>
#include <zlib.h>

namespace {
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Length (4) and type (4) before a chunk's data, its CRC (4) after.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kChunkCrc = 4;

bool hasSignature(const std::uint8_t* data, std::size_t size) {
    return size >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), data);
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void putBigEndian(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
}
} // namespace

std::optional<DeclaredSize> pngDeclaredSize(const std::uint8_t* data, std::size_t size) {
    // Signature, then the header chunk: length, "IHDR", width, height.
    constexpr std::size_t kHeaderEnd = 8 + kChunkHead + 8;
    // The sizes are tested before the type is read. The header end is 8 + 8 + 8 = 24, with the
    // type at 12, the width at 16 and the height at 20.
    if (!hasSignature(data, size) || size < kHeaderEnd || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return DeclaredSize{bigEndian(data + 16), bigEndian(data + 20)};
}

std::optional<DeclaredSize> jpegDeclaredSize(const std::uint8_t* data, std::size_t size) {
    tjhandle handle = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    const bool read = handle && tjDecompressHeader3(handle, const_cast<std::uint8_t*>(data),
                                                    static_cast<unsigned long>(size), &width,
                                                    &height, &subsampling, &colorspace) == 0;
    if (handle) {
        tjDestroy(handle);
    }
    if (!read || width < 0 || height < 0) {
        return std::nullopt;
    }
    return DeclaredSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

void fixPngChunkCrcs(std::uint8_t* data, std::size_t size) {
    if (!hasSignature(data, size)) {
        return;
    }
    // The position never exceeds the size, so the subtraction cannot wrap.
    for (std::size_t at = kSignature.size(); size - at >= kChunkHead + kChunkCrc;) {
        const std::size_t length = bigEndian(data + at);
        // The length comes from the file, so it is held against the room left: with 20 bytes
        // remaining, more than 20 - 8 - 4 = 8 ends the walk.
        if (length > size - at - kChunkHead - kChunkCrc) {
            return;
        }
        const std::uint8_t* type = data + at + 4;
        // A chunk's CRC covers its type and data but not its length field, hence 4 + length.
        const auto crc = crc32(0, type, static_cast<uInt>(4 + length));
        putBigEndian(data + at + kChunkHead + length, static_cast<std::uint32_t>(crc));
        if (std::memcmp(type, "IEND", 4) == 0) {
            return;
        }
        at += kChunkHead + length + kChunkCrc;
    }
}
