#include "app/ImageWithColor.h"
#include "platform/graphics/UIGraphics.h"

#include <gtest/gtest.h>

namespace {

const UIColor kLightPink = UIColor::initWithRedGreenBlueAlpha(1.0, 0.68, 0.73, 1);

std::shared_ptr<UIImage> imageOf(const std::vector<std::vector<CGPixel>>& rows, double scale) {
    auto bitmap = CGImage::make(rows.front().size(), rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            bitmap->setPixel(x, y, rows[y][x]);
        }
    }
    return UIImage::imageWithCGImage(bitmap, scale, UIImageRenderingMode::AlwaysOriginal);
}

// The colour at a coverage, premultiplied, as a bitmap stores it.
CGPixel colourAt(const UIColor& colour, uint8_t alpha) {
    const double a = colour.alpha * alpha / 255.0;
    return {UIColor::toByte(colour.red * a), UIColor::toByte(colour.green * a),
            UIColor::toByte(colour.blue * a), UIColor::toByte(a)};
}

TEST(ImageWithColor, KeepsTheShapeUprightInTheNewColour) {
    // Only the top is covered, so an upside-down result cannot pass.
    const CGPixel red{255, 0, 0, 255};
    const CGPixel halfGreen{0, 128, 0, 128};
    const CGPixel faintBlue{0, 0, 3, 3};
    const CGPixel clear{};
    const auto source = imageOf({{red, red, {9, 9, 9, 255}, red, {0, 0, 255, 255}, red},
                                 {halfGreen, faintBlue, clear, halfGreen, red, clear},
                                 {clear, clear, clear, clear, clear, clear},
                                 {clear, clear, clear, clear, clear, clear}},
                                2);
    const auto tinted = imageWithColor(*source, kLightPink);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->size(), source->size());
    EXPECT_EQ(tinted->scale(), 2);
    const CGImage& in = *source->cgImage();
    const CGImage& out = *tinted->cgImage();
    ASSERT_EQ(out.width(), in.width());
    ASSERT_EQ(out.height(), in.height());
    for (std::size_t y = 0; y < in.height(); ++y) {
        for (std::size_t x = 0; x < in.width(); ++x) {
            EXPECT_EQ(out.pixel(x, y), colourAt(kLightPink, in.pixel(x, y).alpha)) << x << "," << y;
        }
    }
    EXPECT_EQ(out.pixel(0, 0), (CGPixel{255, 173, 186, 255}));
}

TEST(ImageWithColor, KeepsPixelSizeAndScaleAtEveryScale) {
    for (const double scale : {1.0, 2.0, 3.0}) {
        const std::vector<std::vector<CGPixel>> rows(5, std::vector<CGPixel>(7, {0, 0, 0, 255}));
        const auto tinted = imageWithColor(*imageOf(rows, scale), UIColor::redColor());
        ASSERT_NE(tinted, nullptr) << scale;
        EXPECT_EQ(tinted->scale(), scale);
        EXPECT_EQ(tinted->cgImage()->width(), 7u) << scale;
        EXPECT_EQ(tinted->cgImage()->height(), 5u) << scale;
        EXPECT_EQ(tinted->cgImage()->pixel(6, 4), (CGPixel{255, 0, 0, 255})) << scale;
    }
}

TEST(ImageWithColor, TranslucentColourScalesTheCoverage) {
    const auto tinted = imageWithColor(*imageOf({{{0, 0, 0, 255}, {0, 0, 0, 0}}}, 1),
                                       UIColor::initWithRedGreenBlueAlpha(0, 0, 1, 0.5));
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->cgImage()->pixel(0, 0), (CGPixel{0, 0, 128, 128}));
    EXPECT_EQ(tinted->cgImage()->pixel(1, 0), (CGPixel{}));
}

TEST(ImageWithColor, LeavesNoContextOpen) {
    imageWithColor(*imageOf({{{0, 0, 0, 255}}}, 1), UIColor::redColor());
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
}

} // namespace
