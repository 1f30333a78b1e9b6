/*
 * Makes picture files for tests: real PNGs of a chosen size, and PNG or JPEG files whose headers
 * declare another size than their pixel data has. Only header bytes change, so the file keeps its
 * length.
 */
#include "reliability/ForgedPictures.h"

#include "platform/graphics/UIGraphics.h"
#include "platform/graphics/UIImage.h"
#include "reliability/DriverTree.h"

#include <filesystem>
#include <zlib.h>

namespace {

// Writes the highest byte first: 0x0102 with width 2 stores 01, then 02. The bytes must already
// exist in the string.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * (width - 1 - i)));
    }
}

} // namespace

std::string pngOfSize(double width, double height) {
    // Scale 1 makes one point one pixel.
    UIGraphicsBeginImageContextWithOptions({width, height}, false, 1);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    const auto encoded = UIImagePNGRepresentation(*image);
    return {encoded->bytes().begin(), encoded->bytes().end()};
}

std::string pngDeclaring(std::string png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ...; CRC over type and data.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    // The checksum covers 4 type bytes and 13 data bytes from offset 12, so it is stored at 12 +
    // 17 = 29. It must be computed after both sizes are written, or a decoder would reject the
    // header.
    const auto* ihdr = reinterpret_cast<const Bytef*>(png.data() + 12);
    putBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, ihdr, 17)), 4);
    return png;
}

std::string jpegDeclaring(std::uint16_t width, std::uint16_t height) {
    std::string jpeg =
        readFile(std::filesystem::path(DISHFOLIO_SOURCE_DIR) / "resources" / "Omelette.JPG");
    const std::size_t frame = jpeg.find("\xFF\xC0");
    // Marker (2), length (2), precision (1), height (2), width (2).
    putBigEndian(jpeg, frame + 5, height, 2);
    putBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}
