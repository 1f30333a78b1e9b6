// Pictures a host decoded ahead of the app: the JPEG decoder takes them for their files' bytes,
// at the size it would decode to, and decodes everything else itself, under the same limits.
#include "platform/graphics/DecodedPictures.h"
#include "platform/graphics/PictureSize.h"
#include "platform/graphics/UIImage.h"
#include "support/TestJPEG.h"

#include <gtest/gtest.h>
#include <optional>
#include <turbojpeg.h>

namespace {

const CGPixel kBlue{0, 0, 255, 255};
const CGPixel kPlanted{17, 34, 51, 255};

std::shared_ptr<CGImage> plantedBitmap(std::size_t width, std::size_t height) {
    auto bitmap = CGImage::makeForOverwrite(width, height);
    bitmap->setPixel(0, 0, kPlanted);
    return bitmap;
}

// The file with an Exif block naming the orientation, in either byte order, right after SOI.
std::vector<uint8_t> withExifOrientation(const std::vector<uint8_t>& jpeg, uint8_t orientation,
                                         bool bigEndian) {
    const std::vector<uint8_t> tiff =
        bigEndian
            ? std::vector<uint8_t>{'M', 'M', 0, 42, 0, 0,           0, 8, 0, 1, 0x01, 0x12, 0, 3,
                                   0,   0,   0, 1,  0, orientation, 0, 0, 0, 0, 0,    0,    0, 0}
            : std::vector<uint8_t>{'I', 'I', 42, 0, 8,           0, 0, 0, 1, 0, 0x12, 0x01, 3, 0,
                                   1,   0,   0,  0, orientation, 0, 0, 0, 0, 0, 0,    0,    0, 0};
    const std::size_t length = 2 + 6 + tiff.size();
    std::vector<uint8_t> file{0xFF,
                              0xD8,
                              0xFF,
                              0xE1,
                              static_cast<uint8_t>(length >> 8),
                              static_cast<uint8_t>(length),
                              'E',
                              'x',
                              'i',
                              'f',
                              0,
                              0};
    file.insert(file.end(), tiff.begin(), tiff.end());
    file.insert(file.end(), jpeg.begin() + 2, jpeg.end());
    return file;
}

class DecodedPicturesTest : public ::testing::Test {
  protected:
    void TearDown() override { DecodedPictures::shared().clear(); }
};

TEST_F(DecodedPicturesTest, APlantedPictureIsTakenOnceForItsFileAtTheDecodedSize) {
    const auto jpeg = jpegOf(16, 8, kBlue);
    const auto planted = plantedBitmap(16, 8);
    DecodedPictures::shared().hold(jpeg, planted);

    const auto first = UIImage::initWithData(jpeg);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->cgImage(), planted);
    EXPECT_EQ(DecodedPictures::shared().count(), 0U);

    // Held no longer: the same bytes again are libjpeg's.
    const auto second = UIImage::initWithData(jpeg);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->cgImage(), planted);
    EXPECT_NEAR(second->cgImage()->pixel(0, 0).blue, 255, 2);
}

TEST_F(DecodedPicturesTest, WhatIsNotHeldOrDoesNotMatchIsDecodedUnderTheSameLimits) {
    const std::size_t side = kMaxPictureSide;
    const auto jpeg = jpegOf(16, 8, kBlue);
    const auto cut = std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2);
    const struct {
        const char* what;
        std::vector<uint8_t> held;      // the file the planted picture is for
        std::size_t plantedW, plantedH; // its size
        std::vector<uint8_t> asked;     // the file decoded
        std::optional<std::pair<std::size_t, std::size_t>> decoded; // libjpeg's size, or refused
    } cases[] = {
        {"another file's picture", jpegOf(16, 8, {1, 2, 3, 255}), 16, 8, jpeg, {{16, 8}}},
        {"a picture of another size", jpeg, 8, 16, jpeg, {{16, 8}}},
        {"the whole file's picture for the file cut short", jpeg, 16, 8, cut, std::nullopt},
        {"a full-size picture of a file decoded at a half",
         jpegOf(16, 2 * side, kBlue),
         16,
         2 * side,
         jpegOf(16, 2 * side, kBlue),
         {{8, side}}},
        {"a picture of a progressive file too large to decode",
         withDeclaredJPEGSize(jpegOf(8, 8, kBlue, TJFLAG_PROGRESSIVE), 4097, 4097), 4097, 4097,
         withDeclaredJPEGSize(jpegOf(8, 8, kBlue, TJFLAG_PROGRESSIVE), 4097, 4097), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto planted = plantedBitmap(c.plantedW, c.plantedH);
        DecodedPictures::shared().hold(c.held, planted);
        const auto image = UIImage::initWithData(c.asked);
        if (!c.decoded) {
            EXPECT_EQ(image, nullptr) << c.what;
        } else {
            ASSERT_NE(image, nullptr) << c.what;
            EXPECT_NE(image->cgImage(), planted) << c.what;
            EXPECT_EQ(image->cgImage()->width(), c.decoded->first) << c.what;
            EXPECT_EQ(image->cgImage()->height(), c.decoded->second) << c.what;
            EXPECT_NEAR(image->cgImage()->pixel(0, 0).blue, 255, 2) << c.what;
        }
        DecodedPictures::shared().clear();
    }
}

TEST_F(DecodedPicturesTest, APictureWhoseFileAsksToBeTurnedIsDecodedHere) {
    const auto jpeg = jpegOf(16, 8, kBlue);
    const struct {
        uint8_t orientation;
        bool bigEndian;
        bool taken;
    } cases[] = {
        {1, true, true}, {1, false, true}, {3, true, false}, {2, false, false}, {8, false, false},
    };
    for (const auto& c : cases) {
        const auto file = withExifOrientation(jpeg, c.orientation, c.bigEndian);
        const auto planted = plantedBitmap(16, 8);
        DecodedPictures::shared().hold(file, planted);
        const auto image = UIImage::initWithData(file);
        ASSERT_NE(image, nullptr) << int{c.orientation};
        EXPECT_EQ(image->cgImage() == planted, c.taken)
            << "orientation " << int{c.orientation} << (c.bigEndian ? " big" : " little");
        DecodedPictures::shared().clear();
    }
}

TEST_F(DecodedPicturesTest, HoldsNothingForNoBitmapAndForgetsWhatIsCleared) {
    const auto jpeg = jpegOf(16, 8, kBlue);
    DecodedPictures::shared().hold(jpeg, nullptr);
    EXPECT_EQ(DecodedPictures::shared().count(), 0U);
    const auto planted = plantedBitmap(16, 8);
    DecodedPictures::shared().hold(jpeg, planted);
    DecodedPictures::shared().clear();
    const auto image = UIImage::initWithData(jpeg);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->cgImage(), planted);
}

} // namespace
