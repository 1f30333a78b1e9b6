// Pictures from JPEG files are decoded when their bitmap is first asked for, not when they are
// made: a picture no screen draws costs no decoding.
#include "platform/graphics/DecodedPictures.h"
#include "platform/graphics/UIImage.h"
#include "support/TestJPEG.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

const CGPixel kBlue{0, 0, 255, 255};

std::shared_ptr<CGImage> plantedBitmap(std::size_t width, std::size_t height) {
    auto bitmap = CGImage::make(width, height);
    bitmap->setPixel(0, 0, {17, 34, 51, 255});
    return bitmap;
}

// The file with its first scan cut to a few bytes, the end-of-image marker after them: every
// marker is whole, and libjpeg runs out of data.
std::vector<uint8_t> withScanCutShort(const std::vector<uint8_t>& jpeg) {
    const uint8_t sos[] = {0xFF, 0xDA};
    auto at = std::search(jpeg.begin(), jpeg.end(), std::begin(sos), std::end(sos));
    const std::size_t header = static_cast<std::size_t>(at - jpeg.begin()) + 2;
    const std::size_t length = std::size_t{jpeg[header]} << 8 | jpeg[header + 1];
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<long>(header + length + 4));
    cut.insert(cut.end(), {0xFF, 0xD9});
    return cut;
}

class DeferredDecoding : public ::testing::Test {
  protected:
    void TearDown() override { DecodedPictures::shared().clear(); }
};

TEST_F(DeferredDecoding, AWholeJPEGIsDecodedWhenItsBitmapIsFirstAskedFor) {
    const ImageData jpeg(jpegOf(16, 8, kBlue));
    const auto image = UIImage::initWithData(jpeg);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{16, 8}));
    const auto named = image->imageWithAccessibilityLabel("Omelette");
    const auto png = UIImagePNGRepresentation(*image);
    ASSERT_TRUE(png);
    // The PNG of an undecoded picture makes another undecoded picture, as a recipe's does.
    const auto fromPNG = UIImage::initWithData(*png);
    ASSERT_NE(fromPNG, nullptr);
    EXPECT_EQ(fromPNG->size(), (CGSize{16, 8}));
    EXPECT_EQ(jpeg.sizeBeforeDecoding(), (PictureExtent{16, 8})) << "decoded before drawn";
    EXPECT_EQ(png->sizeBeforeDecoding(), (PictureExtent{16, 8}));

    const auto bitmap = fromPNG->cgImage();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_FALSE(jpeg.sizeBeforeDecoding());
    EXPECT_FALSE(png->sizeBeforeDecoding());
    EXPECT_NEAR(bitmap->pixel(0, 0).blue, 255, 2);
    // Decoded once: the others share that bitmap, and the PNG's bytes hold its pixels.
    EXPECT_EQ(named->cgImage(), bitmap);
    EXPECT_EQ(image->cgImage(), bitmap);
    EXPECT_EQ(*UIImage::initWithData(ImageData(png->bytes()))->cgImage(), *bitmap);
}

// A host's pictures are taken when the image is made: the web page lets go of the pictures the
// launch did not take.
TEST_F(DeferredDecoding, APictureAHostDecodedIsTakenAtOnce) {
    const auto jpeg = jpegOf(16, 8, kBlue);
    const auto planted = plantedBitmap(16, 8);
    DecodedPictures::shared().hold(jpeg, planted);
    const auto image = UIImage::initWithData(jpeg);
    EXPECT_EQ(DecodedPictures::shared().count(), 0U);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->cgImage(), planted);
}

TEST_F(DeferredDecoding, WhatIsNotAWholeJPEGIsDecodedAtOnce) {
    const auto jpeg = jpegOf(16, 8, kBlue);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        bool shows;
    } cases[] = {
        {"a JPEG cut short", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 40), false},
        {"a JPEG without its end marker", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 2),
         false},
        {"a PNG",
         UIImagePNGRepresentation(
             *UIImage::imageWithCGImage(plantedBitmap(16, 8), 1, UIImageRenderingMode::Automatic))
             ->bytes(),
         true},
    };
    for (const auto& c : cases) {
        const auto image = UIImage::initWithData(c.bytes);
        EXPECT_EQ(image != nullptr, c.shows) << c.what;
    }
}

TEST_F(DeferredDecoding, AJPEGWhoseScanRunsOutShowsTransparentAtItsSizeAndSaysSo) {
    const auto cut = withScanCutShort(jpegOf(64, 32, kBlue));
    const auto image = UIImage::initWithData(cut);
    ASSERT_NE(image, nullptr) << "markers whole: not refused before decoding";
    EXPECT_EQ(image->size(), (CGSize{64, 32}));
    testing::internal::CaptureStderr();
    const auto bitmap = image->cgImage();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("did not decode"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->width(), 64U);
    ASSERT_EQ(bitmap->height(), 32U);
    EXPECT_TRUE(std::all_of(bitmap->bytes().begin(), bitmap->bytes().end(),
                            [](uint8_t b) { return b == 0; }));
    testing::internal::CaptureStderr();
    EXPECT_EQ(image->cgImage(), bitmap);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once";
}

} // namespace
