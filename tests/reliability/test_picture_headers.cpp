// The fuzz targets' own reading of picture files: what it gets wrong, the image target misses.
#include "platform/graphics/UIGraphics.h"
#include "platform/graphics/UIImage.h"
#include "targets/PictureHeaders.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kDataChunk = "IDAT";

// Draws the sample at scale 1, so 3 by 2 points come out as 3 by 2 pixels, the size the last test
// expects in the header.
std::vector<std::uint8_t> smallPNG() {
    UIGraphicsBeginImageContextWithOptions({3, 2}, false, 1);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return UIImagePNGRepresentation(*image)->bytes();
}

bool decodes(const std::vector<std::uint8_t>& bytes) {
    return UIImage::initWithData(ImageData(bytes)) != nullptr;
}

TEST(PictureHeaders, ChecksumsPutRightMakeAChangedPNGReadableAgain) {
    const auto original = smallPNG();
    ASSERT_TRUE(decodes(original));
    // Byte 32 is the header chunk's last CRC byte; the data chunk's CRC follows its data.
    const auto type =
        std::search(original.begin(), original.end(), kDataChunk.begin(), kDataChunk.end());
    ASSERT_NE(type, original.end());
    const std::size_t dataStart = static_cast<std::size_t>(type - original.begin()) + 4;
    // A chunk's length is big-endian and sits just before its four-byte type, so its lowest byte
    // is at dataStart - 5 and the next at dataStart - 6. The two upper bytes are left out, which
    // is enough for a picture this small.
    const std::size_t dataLength =
        std::size_t{original[dataStart - 5]} | std::size_t{original[dataStart - 6]} << 8;
    for (const std::size_t at : {std::size_t{32}, dataStart + dataLength}) {
        auto changed = original;
        changed[at] ^= 0x5A;
        // The damage must be noticed first, or the repair below would prove nothing.
        ASSERT_FALSE(decodes(changed)) << "byte " << at;
        fixPngChunkCrcs(changed.data(), changed.size());
        EXPECT_EQ(changed, original) << "byte " << at;
    }
}

TEST(PictureHeaders, CutOffAndForeignBytesAreLeftAlone) {
    auto cut = smallPNG();
    cut.resize(cut.size() - 3);
    const auto before = cut;
    // The size passed on is 23 bytes short of the whole file: the closing 12-byte chunk is gone
    // and the chunk before it lacks its last 11 bytes, CRC included.
    fixPngChunkCrcs(cut.data(), cut.size() - 20);
    EXPECT_EQ(cut, before) << "a chunk cut off keeps its bytes";
    std::vector<std::uint8_t> other{0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto jpeg = other;
    fixPngChunkCrcs(other.data(), other.size());
    EXPECT_EQ(other, jpeg);
}

TEST(PictureHeaders, DeclaredSizesAreReadFromTheHeaders) {
    const auto png = smallPNG();
    const auto size = pngDeclaredSize(png.data(), png.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3u);
    EXPECT_EQ(size->height, 2u);
    // Twenty bytes end right after the width field, so the height is missing.
    EXPECT_FALSE(pngDeclaredSize(png.data(), 20)) << "the header is cut off";
    EXPECT_FALSE(jpegDeclaredSize(png.data(), png.size()));
}

} // namespace
