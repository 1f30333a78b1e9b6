#include "platform/Resources.h"
#include "platform/graphics/IconKit.h"
#include "platform/graphics/PictureSize.h"
#include "platform/graphics/UIGraphics.h"
#include "support/TestJPEG.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;

const CGPixel kClear{0, 0, 0, 0};
const CGPixel kOpaqueRed{255, 0, 0, 255};
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

std::shared_ptr<const CGImage> bitmapOf(const std::vector<std::vector<CGPixel>>& rows) {
    auto bitmap = CGImage::make(rows.front().size(), rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            bitmap->setPixel(x, y, rows[y][x]);
        }
    }
    return bitmap;
}

std::vector<std::vector<CGPixel>> pixelsOf(const CGImage& image) {
    std::vector<std::vector<CGPixel>> rows(image.height());
    for (std::size_t y = 0; y < image.height(); ++y) {
        for (std::size_t x = 0; x < image.width(); ++x) {
            rows[y].push_back(image.pixel(x, y));
        }
    }
    return rows;
}

std::vector<uint8_t> pngOf(const std::vector<std::vector<CGPixel>>& rows) {
    auto image = UIImage::imageWithCGImage(bitmapOf(rows), 1, UIImageRenderingMode::Automatic);
    return UIImagePNGRepresentation(*image).value().bytes();
}

// A PNG written by libpng itself, from RGBA with straight alpha: the size is not limited by us.
std::vector<uint8_t> pngByLibpng(uint32_t width, uint32_t height, std::vector<uint8_t> rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr));
    std::vector<uint8_t> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr));
    png.resize(size);
    return png;
}

void putBigEndian32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

// The same file with another size in its header (IHDR, the first chunk), checksum fixed up,
// so only the size is wrong.
std::vector<uint8_t> withDeclaredPNGSize(std::vector<uint8_t> png, uint32_t width,
                                         uint32_t height) {
    putBigEndian32(png, 16, width);
    putBigEndian32(png, 20, height);
    putBigEndian32(png, 29, static_cast<uint32_t>(crc32(0, &png[12], 17)));
    return png;
}

std::vector<uint8_t> firstHalf(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)};
}

// A resource folder of its own for one test, inside a scratch folder that also has room for
// files outside it; the default folder comes back afterwards.
class TemporaryResources {
  public:
    TemporaryResources() {
        std::string pattern = (fs::temp_directory_path() / "dishfolio-graphics-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            root_ = pattern;
        }
        fs::create_directory(folder());
        setResourceDirectoryForTesting(folder());
    }
    ~TemporaryResources() {
        setResourceDirectoryForTesting({});
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    TemporaryResources(const TemporaryResources&) = delete;
    TemporaryResources& operator=(const TemporaryResources&) = delete;

    fs::path root() const { return root_; }
    fs::path folder() const { return root_ / "resources"; }

    static void write(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }

  private:
    fs::path root_;
};

// ---- decoding

TEST(ImageDecoding, RefusesWhatIsNotAWholeImage) {
    const auto png = pngOf({{kOpaqueRed, kClear}, {kClear, kOpaqueRed}});
    const auto jpeg = jpegOf(32, 32, {10, 200, 30, 255});
    std::vector<uint8_t> pngSignatureThenNoise(png.begin(), png.begin() + 8);
    pngSignatureThenNoise.insert(pngSignatureThenNoise.end(), 64, 0x5A);
    std::vector<uint8_t> jpegMarkerThenNoise{0xFF, 0xD8, 0xFF};
    jpegMarkerThenNoise.insert(jpegMarkerThenNoise.end(), 64, 0x5A);
    std::vector<uint8_t> pngWithBadChecksum = png;
    pngWithBadChecksum[17] ^= 1; // a header byte, without fixing its checksum
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"PNG signature alone", {png.begin(), png.begin() + 8}},
        {"PNG signature then noise", pngSignatureThenNoise},
        {"PNG cut in half", firstHalf(png)},
        {"PNG with a damaged header", pngWithBadChecksum},
        {"JPEG markers then noise", jpegMarkerThenNoise},
        {"JPEG cut in half", firstHalf(jpeg)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIImage::initWithData(c.bytes), nullptr) << c.what;
    }
}

TEST(ImageDecoding, RefusesFilesCutShortAnywhere) {
    const auto png = pngOf({{kOpaqueRed, kClear, {1, 2, 3, 4}}, {kClear, kOpaqueRed, kClear}});
    const auto jpeg = jpegOf(24, 16, {10, 200, 30, 255});
    // The last 12 bytes of a PNG are its end chunk, which comes after every pixel.
    for (std::size_t length = 0; length + 12 < png.size(); ++length) {
        EXPECT_EQ(UIImage::initWithData(
                      std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(length))),
                  nullptr)
            << "PNG cut at " << length << " of " << png.size();
    }
    for (std::size_t length = 0; length < jpeg.size(); ++length) {
        EXPECT_EQ(UIImage::initWithData(
                      std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(length))),
                  nullptr)
            << "JPEG cut at " << length << " of " << jpeg.size();
    }
}

TEST(ImageDecoding, RefusesPicturesThatDoNotFitTheLimit) {
    const std::size_t tooLong = kMaxPictureSide + 1;
    const int tooLongAtAnEighth = static_cast<int>(8 * kMaxPictureSide + 1);
    const CGPixel blue{0, 0, 255, 255};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"PNG one pixel too wide", pngByLibpng(tooLong, 1, std::vector<uint8_t>(tooLong * 4))},
        {"PNG one pixel too high", pngByLibpng(1, tooLong, std::vector<uint8_t>(tooLong * 4))},
        {"JPEG one pixel too wide at an eighth", jpegOf(tooLongAtAnEighth, 8, blue)},
        // Headers only: decoding these would first take gigabytes.
        {"PNG declaring 7071 x 7071", withDeclaredPNGSize(pngOf({{kOpaqueRed}}), 7071, 7071)},
        {"PNG declaring 100000 x 100000",
         withDeclaredPNGSize(pngOf({{kOpaqueRed}}), 100000, 100000)},
        {"JPEG declaring 65500 x 65500", withDeclaredJPEGSize(jpegOf(8, 8, blue), 65500, 65500)},
        // Progressive: decoded whole at its full size, so more pixels than the limit holds are
        // refused before libjpeg takes memory for them.
        {"progressive JPEG declaring 4097 x 4097",
         withDeclaredJPEGSize(jpegOf(8, 8, blue, TJFLAG_PROGRESSIVE), 4097, 4097)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIImage::initWithData(c.bytes), nullptr) << c.what;
    }
}

TEST(ImageDecoding, DecodesUpToTheLimitAndLargerJPEGsScaledToFit) {
    const int side = static_cast<int>(kMaxPictureSide);
    const CGPixel blue{0, 0, 255, 255};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::size_t width, height;
    } cases[] = {
        {"PNG at the limit", pngByLibpng(kMaxPictureSide, 1, std::vector<uint8_t>(side * 4, 255)),
         kMaxPictureSide, 1},
        {"JPEG at the limit", jpegOf(side, 8, blue), kMaxPictureSide, 8},
        {"progressive JPEG at the limit", jpegOf(side, 8, blue, TJFLAG_PROGRESSIVE),
         kMaxPictureSide, 8},
        {"JPEG a pixel past it, at seven eighths", jpegOf(side + 1, 8, blue), 3585, 7},
        {"JPEG twice as high, at a half", jpegOf(16, 2 * side, blue), 8, kMaxPictureSide},
        {"JPEG eight times as wide, at an eighth", jpegOf(8 * side, 16, blue), kMaxPictureSide, 2},
        {"progressive JPEG twice as wide, few pixels, at a half",
         jpegOf(2 * side, 8, blue, TJFLAG_PROGRESSIVE), kMaxPictureSide, 4},
    };
    for (const auto& c : cases) {
        const auto image = UIImage::initWithData(c.bytes);
        ASSERT_NE(image, nullptr) << c.what;
        EXPECT_EQ(image->cgImage()->width(), c.width) << c.what;
        EXPECT_EQ(image->cgImage()->height(), c.height) << c.what;
        const CGPixel corner = image->cgImage()->pixel(c.width - 1, c.height - 1);
        EXPECT_EQ(corner.alpha, 255) << c.what;
    }
}

TEST(CGImage, RefusesEmptyAndTooLargeSizes) {
    const struct {
        std::size_t width, height;
        bool allowed;
    } cases[] = {
        {1, 1, true},
        {CGImage::kMaxSide, 1, true},
        {CGImage::kMaxSide + 1, 1, false},
        {1, 16385, false},
        {7072, 7072, false}, // 50,013,184 pixels
        {0, 5, false},
        {5, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CGImage::allowsSize(c.width, c.height), c.allowed) << c.width << "x" << c.height;
        if (!c.allowed) {
            EXPECT_EQ(CGImage::make(c.width, c.height), nullptr) << c.width << "x" << c.height;
        }
    }
    EXPECT_EQ(CGImage::make(2, 2, std::vector<uint8_t>(15)), nullptr);
}

TEST(ImageDecoding, JPEGIsOpaqueAtScaleOne) {
    const CGPixel colour{200, 100, 50, 255};
    const auto image = UIImage::initWithData(jpegOf(16, 8, colour));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{16, 8}));
    EXPECT_EQ(image->scale(), 1);
    for (const auto& row : pixelsOf(*image->cgImage())) {
        for (const CGPixel p : row) {
            EXPECT_NEAR(p.red, colour.red, 2);
            EXPECT_NEAR(p.green, colour.green, 2);
            EXPECT_NEAR(p.blue, colour.blue, 2);
            EXPECT_EQ(p.alpha, 255);
        }
    }
}

// ---- PNG representation

TEST(PNGRepresentation, RoundTripKeepsEveryPixel) {
    const std::vector<std::vector<CGPixel>> rows = {
        {kClear, kOpaqueRed, {0, 255, 0, 255}, {12, 34, 56, 255}},
        {{64, 32, 0, 128}, {1, 1, 1, 3}, {10, 20, 30, 40}, {0, 0, 1, 1}},
        {{127, 0, 127, 127}, {200, 100, 0, 254}, {0, 0, 0, 77}, {77, 77, 77, 77}},
    };
    const auto decoded = UIImage::initWithData(pngOf(rows));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->size(), (CGSize{4, 3}));
    EXPECT_EQ(decoded->scale(), 1);
    EXPECT_EQ(pixelsOf(*decoded->cgImage()), rows);
}

TEST(PNGRepresentation, FilesHoldStraightAlpha) {
    // Written by us: the half-transparent red is stored as full red at half alpha.
    const auto png = pngOf({{{128, 0, 0, 128}}});
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&read, png.data(), png.size()));
    read.format = PNG_FORMAT_RGBA;
    uint8_t stored[4] = {};
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, stored, 0, nullptr));
    EXPECT_EQ(std::vector<uint8_t>(stored, stored + 4), (std::vector<uint8_t>{255, 0, 0, 128}));

    // Written by libpng: read back premultiplied.
    const auto decoded = UIImage::initWithData(pngByLibpng(1, 1, {255, 0, 0, 128}));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->cgImage()->pixel(0, 0), (CGPixel{128, 0, 0, 128}));
}

TEST(PNGRepresentation, GivesTheImagesOwnBitmapBackWithoutDecoding) {
    const std::vector<std::vector<CGPixel>> rows = {{kClear, {64, 32, 0, 128}, kOpaqueRed}};
    const auto bitmap = bitmapOf(rows);
    const auto image = UIImage::imageWithCGImage(bitmap, 2, UIImageRenderingMode::Automatic);
    const auto data = UIImagePNGRepresentation(*image);
    ASSERT_TRUE(data);
    const auto shown = UIImage::initWithData(*data);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cgImage(), bitmap);
    EXPECT_EQ(shown->scale(), 1);
    // Its bytes, once asked for, are a PNG file of the same pixels.
    const auto decoded = UIImage::initWithData(ImageData(data->bytes()));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(pixelsOf(*decoded->cgImage()), rows);
}

TEST(ImageData, ADecodedBitmapIsSharedWhileShownAndNotKeptAfter) {
    const ImageData data(pngOf({{kOpaqueRed, kClear}}));
    const ImageData copy = data;
    auto first = UIImage::initWithData(data);
    auto second = UIImage::initWithData(copy);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->cgImage(), second->cgImage());
    const std::weak_ptr<const CGImage> decoded = first->cgImage();
    first.reset();
    second.reset();
    EXPECT_TRUE(decoded.expired());
    const auto again = UIImage::initWithData(data);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelsOf(*again->cgImage()),
              (std::vector<std::vector<CGPixel>>{{kOpaqueRed, kClear}}));
}

// ---- UIImage

TEST(UIImage, SizeIsPixelsOverScale) {
    auto bitmap = CGImage::make(6, 4);
    const auto image = UIImage::imageWithCGImage(bitmap, 2, UIImageRenderingMode::AlwaysTemplate);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{3, 2}));
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->renderingMode(), UIImageRenderingMode::AlwaysTemplate);

    const auto original = image->imageWithRenderingMode(UIImageRenderingMode::AlwaysOriginal);
    EXPECT_EQ(original->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
    EXPECT_EQ(original->cgImage(), image->cgImage());
    EXPECT_EQ(original->scale(), 2);
    EXPECT_EQ(image->renderingMode(), UIImageRenderingMode::AlwaysTemplate);

    EXPECT_EQ(UIImage::imageWithCGImage(nullptr, 1, UIImageRenderingMode::Automatic), nullptr);
    for (const double scale : {0.0, -1.0, kNaN, kInfinity}) {
        EXPECT_EQ(UIImage::imageWithCGImage(bitmap, scale, UIImageRenderingMode::Automatic),
                  nullptr)
            << scale;
    }
}

class ImageNamed : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto dot = pngOf({{kOpaqueRed, kOpaqueRed, kOpaqueRed}});
        TemporaryResources::write(resources_.folder() / "dot.png", dot);
        TemporaryResources::write(resources_.folder() / "sub" / "inner.png", dot);
        TemporaryResources::write(resources_.root() / "outside.png", dot);
        TemporaryResources::write(resources_.folder() / "broken.png", firstHalf(dot));
    }

    TemporaryResources resources_;
};

TEST_F(ImageNamed, LoadsAPlainNameFromTheResourceFolder) {
    const auto image = UIImage::imageNamed("dot.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{3, 1}));
    EXPECT_EQ(image->cgImage()->pixel(2, 0), kOpaqueRed);
}

TEST_F(ImageNamed, RefusesAnythingButAPlainNameOfAReadableFile) {
    const std::string names[] = {
        "",
        "sub/inner.png",
        "../outside.png",
        "..",
        "sub\\inner.png",
        (resources_.folder() / "dot.png").string(),
        std::string("dot.png\0.jpg", 12),
        "sub",
        "missing.png",
        "broken.png",
    };
    for (const auto& name : names) {
        EXPECT_EQ(UIImage::imageNamed(name), nullptr) << name;
    }
}

TEST(Resources, DefaultFolderIsShareDishfolioBesideTheExecutable) {
    setResourceDirectoryForTesting({});
    const fs::path folder = resourceDirectory();
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder,
              (executable.parent_path().parent_path() / "share/dishfolio").lexically_normal());
    EXPECT_EQ(resourcePath("Main.storyboard"), folder / "Main.storyboard");
}

// ---- image contexts

std::shared_ptr<const CGImage> currentPixels() {
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    return image ? image->cgImage() : nullptr;
}

TEST(ImageContext, FillsAtTheContextScale) {
    UIGraphicsBeginImageContextWithOptions({3, 2}, false, 2);
    UIColor::redColor().setFill();
    CGContextFillRect(UIGraphicsGetCurrentContext(), CGRectMake(1, 0, 1, 1));
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{3, 2}));
    EXPECT_EQ(image->scale(), 2);
    const auto& bitmap = *image->cgImage();
    ASSERT_EQ(bitmap.width(), 6u);
    ASSERT_EQ(bitmap.height(), 4u);
    for (std::size_t y = 0; y < 4; ++y) {
        for (std::size_t x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && x < 4 && y < 2;
            EXPECT_EQ(bitmap.pixel(x, y), inside ? kOpaqueRed : kClear) << x << "," << y;
        }
    }
}

TEST(ImageContext, TransformMovesAndStretchesTheFill) {
    UIGraphicsBeginImageContextWithOptions({4, 3}, false, 0); // 0: one pixel per point
    CGContext* context = UIGraphicsGetCurrentContext();
    UIColor::redColor().setFill();
    CGContextTranslateCTM(context, 1, 1);
    CGContextScaleCTM(context, 2, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 1, 1)); // pixels (1,1) and (2,1)
    CGContextScaleCTM(context, 0.5, -1);
    CGContextFillRect(context, CGRectMake(2, 0, 1, 1)); // above the new origin: pixel (3,0)
    const auto bitmap = currentPixels();
    UIGraphicsEndImageContext();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(pixelsOf(*bitmap), (std::vector<std::vector<CGPixel>>{
                                     {kClear, kClear, kClear, kOpaqueRed},
                                     {kClear, kOpaqueRed, kOpaqueRed, kClear},
                                     {kClear, kClear, kClear, kClear},
                                 }));
}

TEST(ImageContext, CompositesSourceOverAndCoversEdgePixelsPartly) {
    UIGraphicsBeginImageContextWithOptions({3, 1}, false, 1);
    CGContext* context = UIGraphicsGetCurrentContext();
    UIColor::initWithRedGreenBlueAlpha(0, 0, 1, 1).setFill();
    CGContextFillRect(context, CGRectMake(0, 0, 1, 1));
    UIColor::initWithRedGreenBlueAlpha(1, 0, 0, 0.5).setFill();
    CGContextFillRect(context, CGRectMake(0, 0, 1, 1));
    UIColor::redColor().setFill();
    CGContextFillRect(context, CGRectMake(1.75, 0, 1.25, 1)); // a quarter of pixel 1, all of 2
    const auto bitmap = currentPixels();
    UIGraphicsEndImageContext();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->pixel(0, 0), (CGPixel{128, 0, 128, 255}));
    EXPECT_EQ(bitmap->pixel(1, 0), (CGPixel{64, 0, 0, 64}));
    EXPECT_EQ(bitmap->pixel(2, 0), kOpaqueRed);
}

TEST(ImageContext, OpaqueContextStartsBlack) {
    UIGraphicsBeginImageContextWithOptions({1, 1}, true, 1);
    const auto bitmap = currentPixels();
    UIGraphicsEndImageContext();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->pixel(0, 0), (CGPixel{0, 0, 0, 255}));
}

TEST(ImageContext, ContextsNestAndAFailedBeginStillPairsWithItsEnd) {
    const struct {
        CGSize size;
        double scale;
    } bad[] = {
        {{0, 5}, 1},  {{5, -1}, 1},   {{kNaN, 5}, 1},      {{100000, 1}, 1},
        {{5, 5}, -1}, {{5, 5}, kNaN}, {{5, 5}, kInfinity},
    };
    ASSERT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    UIGraphicsBeginImageContextWithOptions({1, 1}, false, 1);
    CGContext* outer = UIGraphicsGetCurrentContext();
    ASSERT_NE(outer, nullptr);
    for (const auto& b : bad) {
        UIGraphicsBeginImageContextWithOptions(b.size, false, b.scale);
        EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr) << b.size.width << " " << b.scale;
        EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
        UIGraphicsEndImageContext();
        EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
    }
    UIGraphicsBeginImageContextWithOptions({2, 2}, false, 1);
    EXPECT_EQ(currentPixels()->width(), 2u);
    UIGraphicsEndImageContext();
    EXPECT_EQ(currentPixels()->width(), 1u);
    UIGraphicsEndImageContext();
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    UIGraphicsEndImageContext(); // one too many: nothing to close
}

TEST(ImageContext, CallsWithoutAContextDoNothing) {
    ASSERT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    CGContextTranslateCTM(nullptr, 1, 1);
    CGContextScaleCTM(nullptr, 2, 2);
    CGContextSetBlendMode(nullptr, kCGBlendModeNormal);
    CGContextClipToMask(nullptr, CGRectMake(0, 0, 1, 1), CGImage::make(1, 1));
    CGContextFillRect(nullptr, CGRectMake(0, 0, 1, 1));
    UIColor::redColor().setFill();
    EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
}

// Masks land with their first row at the rectangle's maxY, as in Core Graphics; flipping the
// context first (as tinting does) brings them upright.
TEST(ImageContext, MaskRowsRunUpwardsUnlessTheContextIsFlipped) {
    const auto topRowOnly = bitmapOf({{kOpaqueRed}, {kClear}});
    for (const bool flipped : {false, true}) {
        UIGraphicsBeginImageContextWithOptions({1, 2}, false, 1);
        CGContext* context = UIGraphicsGetCurrentContext();
        if (flipped) {
            CGContextTranslateCTM(context, 0, 2);
            CGContextScaleCTM(context, 1, -1);
        }
        CGContextClipToMask(context, CGRectMake(0, 0, 1, 2), topRowOnly);
        UIColor::redColor().setFill();
        CGContextFillRect(context, CGRectMake(0, 0, 1, 2));
        const auto bitmap = currentPixels();
        UIGraphicsEndImageContext();
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->pixel(0, 0), flipped ? kOpaqueRed : kClear) << flipped;
        EXPECT_EQ(bitmap->pixel(0, 1), flipped ? kClear : kOpaqueRed) << flipped;
    }
}

TEST(ImageContext, MaskAlphaIsCoverageAndNothingOutsideItsRectIsDrawn) {
    UIGraphicsBeginImageContextWithOptions({3, 1}, false, 1);
    CGContext* context = UIGraphicsGetCurrentContext();
    CGContextClipToMask(context, CGRectMake(1, 0, 1, 1), bitmapOf({{{0, 0, 0, 128}}}));
    UIColor::whiteColor().setFill();
    CGContextFillRect(context, CGRectMake(0, 0, 3, 1));
    const auto bitmap = currentPixels();
    UIGraphicsEndImageContext();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(pixelsOf(*bitmap),
              (std::vector<std::vector<CGPixel>>{{kClear, {128, 128, 128, 128}, kClear}}));
}

// A masked fill over earlier fills: each pixel is source over of its own coverage (the mask's
// alpha) and what lay under it, however often a coverage or a pixel under it comes again.
TEST(ImageContext, EachPixelOfAMaskedFillIsSourceOverOfItsCoverageAndWhatLayUnder) {
    constexpr std::size_t kSide = 24;
    auto mask = CGImage::make(kSide, kSide);
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < kSide; ++x) {
            mask->setPixel(x, y, {0, 0, 0, static_cast<uint8_t>((x * 37 + y * 11) % 256)});
        }
    }
    const UIColor stripes[] = {UIColor::initWithRedGreenBlueAlpha(0.2, 0.6, 1, 0.5),
                               UIColor::initWithRedGreenBlueAlpha(1, 0.3, 0, 1),
                               UIColor::initWithRedGreenBlueAlpha(0, 0, 0, 0.25)};
    const UIColor fills[] = {UIColor::whiteColor(),
                             UIColor::initWithRedGreenBlueAlpha(0.96, 0.32, 0.42, 0.7)};
    for (const UIColor& fill : fills) {
        UIGraphicsBeginImageContextWithOptions({kSide, kSide}, false, 1);
        CGContext* context = UIGraphicsGetCurrentContext();
        for (std::size_t i = 0; i < std::size(stripes); ++i) {
            stripes[i].setFill();
            CGContextFillRect(context, CGRectMake(5.5 * static_cast<double>(i), 0, 9.25, kSide));
        }
        const auto before = currentPixels();
        CGContextTranslateCTM(context, 0, kSide);
        CGContextScaleCTM(context, 1, -1);
        CGContextClipToMask(context, CGRectMake(0, 0, kSide, kSide), mask);
        fill.setFill();
        CGContextFillRect(context, CGRectMake(0, 0, kSide, kSide));
        const auto after = currentPixels();
        UIGraphicsEndImageContext();
        ASSERT_TRUE(before && after);
        for (std::size_t y = 0; y < kSide; ++y) {
            for (std::size_t x = 0; x < kSide; ++x) {
                const CGPixel under = before->pixel(x, y);
                const double a =
                    fill.alpha * double{static_cast<float>(mask->pixel(x, y).alpha) / 255.0f};
                const double keep = (1 - a) / 255;
                const CGPixel expected =
                    a > 0 ? CGPixel{UIColor::toByte(fill.red * a + under.red * keep),
                                    UIColor::toByte(fill.green * a + under.green * keep),
                                    UIColor::toByte(fill.blue * a + under.blue * keep),
                                    UIColor::toByte(a + under.alpha * keep)}
                          : under;
                ASSERT_EQ(after->pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(UIColor, ToByteRoundsAndClamps) {
    const struct {
        double component;
        uint8_t byte;
    } cases[] = {{0, 0},    {1, 255},   {0.5, 128}, {0.68, 173},     {1.0 / 3, 85},
                 {-0.2, 0}, {1.5, 255}, {kNaN, 0},  {kInfinity, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIColor::toByte(c.component), c.byte) << c.component;
    }
}

// ---- icon kit

constexpr char32_t kCalendar = 0xF073;

class IconKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(DISHFOLIO_ICON_FONT, resources_.folder() / "FontAwesome.otf");
    }

    static std::shared_ptr<const CGImage> bitmapOfIcon(const IconStyle& style, double scale) {
        auto image = IconKit::image(kCalendar, style, scale);
        return image ? image->cgImage() : nullptr;
    }

    TemporaryResources resources_;
};

TEST_F(IconKitTest, GlyphIsHeightTimesScalePixelsHighInItsColour) {
    const IconStyle style{24, {}, UIColor::redColor(), UIImageRenderingMode::AlwaysTemplate};
    const auto icon = IconKit::image(kCalendar, style, 2);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size().height, 24);
    EXPECT_EQ(icon->scale(), 2);
    EXPECT_EQ(icon->renderingMode(), UIImageRenderingMode::AlwaysTemplate);
    const auto& bitmap = *icon->cgImage();
    EXPECT_EQ(bitmap.height(), 48u);
    std::size_t covered = 0;
    std::size_t clear = 0;
    for (const auto& row : pixelsOf(bitmap)) {
        for (const CGPixel p : row) {
            covered += p.alpha > 0;
            clear += p.alpha == 0;
            EXPECT_EQ(p, (CGPixel{p.alpha, 0, 0, p.alpha})); // red, premultiplied
        }
    }
    EXPECT_GT(covered, bitmap.width() * bitmap.height() / 4);
    EXPECT_GT(clear, 0u);
}

TEST_F(IconKitTest, InsetsAddEmptySpaceAroundTheSameGlyph) {
    const IconStyle bare{16, {}, UIColor::darkGrayColor(), UIImageRenderingMode::Automatic};
    const auto glyph = bitmapOfIcon(bare, 2);
    const auto button = bitmapOfIcon({16, {0, 0, 0, 8}, bare.color, bare.mode}, 2);
    const auto lowered = bitmapOfIcon({16, {3, 0, 0, 0}, bare.color, bare.mode}, 2);
    ASSERT_TRUE(glyph && button && lowered);
    EXPECT_EQ(IconKit::image(kCalendar, {16, {0, 0, 0, 8}, bare.color, bare.mode}, 2)->size().width,
              IconKit::image(kCalendar, bare, 2)->size().width + 8);
    ASSERT_EQ(button->width(), glyph->width() + 16);
    ASSERT_EQ(button->height(), glyph->height());
    ASSERT_EQ(lowered->height(), glyph->height() + 6);
    ASSERT_EQ(lowered->width(), glyph->width());
    for (std::size_t y = 0; y < glyph->height(); ++y) {
        for (std::size_t x = 0; x < button->width(); ++x) {
            EXPECT_EQ(button->pixel(x, y), x < glyph->width() ? glyph->pixel(x, y) : kClear);
        }
    }
    for (std::size_t y = 0; y < lowered->height(); ++y) {
        for (std::size_t x = 0; x < glyph->width(); ++x) {
            EXPECT_EQ(lowered->pixel(x, y), y < 6 ? kClear : glyph->pixel(x, y - 6));
        }
    }
}

TEST_F(IconKitTest, ScreenScaleIsTheDefaultScale) {
    const IconStyle style{24, {}, UIColor::darkGrayColor(), UIImageRenderingMode::Automatic};
    EXPECT_EQ(IconKit::screenScale(), 2);
    EXPECT_EQ(IconKit::image(kCalendar, style)->cgImage()->height(), 48u);
    IconKit::setScreenScale(3);
    IconKit::setScreenScale(0); // ignored
    EXPECT_EQ(IconKit::screenScale(), 3);
    EXPECT_EQ(IconKit::image(kCalendar, style)->cgImage()->height(), 72u);
    IconKit::setScreenScale(2);
}

TEST_F(IconKitTest, RefusesWhatCannotBeDrawn) {
    const UIColor gray = UIColor::darkGrayColor();
    const auto mode = UIImageRenderingMode::Automatic;
    const struct {
        const char* what;
        char32_t codePoint;
        IconStyle style;
        double scale;
    } cases[] = {
        {"no such glyph", 0x10FFFF, {24, {}, gray, mode}, 2},
        {"beyond Unicode", 0x110000, {24, {}, gray, mode}, 2},
        {"zero height", kCalendar, {0, {}, gray, mode}, 2},
        {"negative height", kCalendar, {-24, {}, gray, mode}, 2},
        {"height NaN", kCalendar, {kNaN, {}, gray, mode}, 2},
        {"huge height", kCalendar, {1e6, {}, gray, mode}, 2},
        {"insets eat the width", kCalendar, {24, {0, -100, 0, 0}, gray, mode}, 2},
        {"inset NaN", kCalendar, {24, {kNaN, 0, 0, 0}, gray, mode}, 2},
        {"zero scale", kCalendar, {24, {}, gray, mode}, 0},
        {"scale NaN", kCalendar, {24, {}, gray, mode}, kNaN},
        {"infinite scale", kCalendar, {24, {}, gray, mode}, kInfinity},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconKit::image(c.codePoint, c.style, c.scale), nullptr) << c.what;
    }
}

TEST(IconKit, NoUsableFontNoImage) {
    const IconStyle style{24, {}, UIColor::darkGrayColor(), UIImageRenderingMode::Automatic};
    for (const bool brokenFile : {false, true}) {
        TemporaryResources resources;
        if (brokenFile) {
            TemporaryResources::write(resources.folder() / "FontAwesome.otf", {'n', 'o', 't'});
        }
        EXPECT_EQ(IconKit::image(kCalendar, style, 2), nullptr) << brokenFile;
    }
}

} // namespace
