#include "platform/graphics/IconKit.h"

#include "platform/ResourceFile.h"
#include "platform/Resources.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/PixelExtent.h"

#include <cmath>
#include <filesystem>
#include <ft2build.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace {

constexpr std::string_view kFontFile = "FontAwesome.otf";

double currentScreenScale = 2;

// A FreeType library with its one face, freed together.
class FontFace {
  public:
    static std::unique_ptr<FontFace> open(const std::filesystem::path& path) {
        auto file = readResourceFile(path, kMaxFontFileBytes);
        if (!file.bytes || file.bytes->empty()) {
            return nullptr;
        }
        std::unique_ptr<FontFace> font(new FontFace);
        // FreeType reads the face from this memory for as long as the face lives.
        font->bytes_ = std::move(*file.bytes);
        if (FT_Init_FreeType(&font->library_) != 0) {
            font->library_ = nullptr;
            return nullptr;
        }
        if (FT_New_Memory_Face(font->library_, font->bytes_.data(),
                               static_cast<FT_Long>(font->bytes_.size()), 0, &font->face_) != 0) {
            font->face_ = nullptr;
            return nullptr;
        }
        if (!FT_IS_SCALABLE(font->face_) || font->face_->units_per_EM == 0) {
            return nullptr;
        }
        return font;
    }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace() {
        if (face_) {
            FT_Done_Face(face_);
        }
        if (library_) {
            FT_Done_FreeType(library_);
        }
    }
    FT_Face face() const { return face_; }

  private:
    FontFace() = default;

    std::vector<FT_Byte> bytes_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Loaded once per resource folder (tests move the folder); a failed load is not retried.
FT_Face iconFace() {
    static std::optional<std::filesystem::path> loadedFrom;
    static std::unique_ptr<FontFace> font;
    const auto path = resourcePath(kFontFile);
    if (!path) {
        return nullptr;
    }
    if (loadedFrom != path) {
        font = FontFace::open(*path);
        loadedFrom = path;
    }
    return font ? font->face() : nullptr;
}

// The glyph's antialiased coverage as the alpha of a bitmap of the given pixel size, with
// the glyph origin at (originX, baseline) in pixels, y pointing down.
std::shared_ptr<CGImage> glyphCoverage(FT_Face face, FT_UInt glyph, double fontPixels,
                                       double originX, double baseline, std::size_t width,
                                       std::size_t height) {
    auto mask = CGImage::make(width, height);
    if (!mask ||
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fontPixels * 64)), 72, 72)) {
        return nullptr;
    }
    // FreeType renders on whole pixels; the fraction of the origin goes into the outline.
    const double wholeX = std::floor(originX);
    const double wholeY = std::floor(baseline);
    FT_Vector shift{static_cast<FT_Pos>(std::lround((originX - wholeX) * 64)),
                    static_cast<FT_Pos>(-std::lround((baseline - wholeY) * 64))};
    FT_Set_Transform(face, nullptr, &shift);
    const FT_Error error =
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER);
    FT_Set_Transform(face, nullptr, nullptr);
    const FT_Bitmap& rendered = face->glyph->bitmap;
    if (error || rendered.pixel_mode != FT_PIXEL_MODE_GRAY || rendered.pitch < 0) {
        return nullptr;
    }
    const long left = static_cast<long>(wholeX) + face->glyph->bitmap_left;
    const long top = static_cast<long>(wholeY) - face->glyph->bitmap_top;
    for (unsigned row = 0; row < rendered.rows; ++row) {
        const long y = top + static_cast<long>(row);
        for (unsigned column = 0; column < rendered.width; ++column) {
            const long x = left + static_cast<long>(column);
            if (x < 0 || y < 0 || x >= static_cast<long>(width) || y >= static_cast<long>(height)) {
                continue;
            }
            const uint8_t coverage = rendered.buffer[static_cast<std::size_t>(row) *
                                                         static_cast<std::size_t>(rendered.pitch) +
                                                     column];
            mask->setPixel(static_cast<std::size_t>(x), static_cast<std::size_t>(y),
                           {0, 0, 0, coverage});
        }
    }
    return mask;
}

// The coverage filled with the colour, through a context so icons and tinted images share
// one way of turning coverage and colour into pixels.
std::shared_ptr<const CGImage> filled(const CGImage& mask, const UIColor& color, double scale) {
    const CGSize size{static_cast<CGFloat>(mask.width()) / scale,
                      static_cast<CGFloat>(mask.height()) / scale};
    auto context = CGContext::make(size, false, scale);
    if (!context) {
        return nullptr;
    }
    const CGRect bounds{{0, 0}, size};
    context->translateCTM(0, size.height);
    context->scaleCTM(1, -1);
    context->clipToMask(bounds, mask);
    context->setFillColor(color);
    context->fillRect(bounds);
    return context->makeImage();
}

std::shared_ptr<UIImage> render(char32_t codePoint, const IconStyle& style, double scale) {
    if (!std::isfinite(scale) || scale <= 0 || !std::isfinite(style.height) || style.height <= 0 ||
        style.height * scale > static_cast<double>(CGImage::kMaxSide)) {
        return nullptr;
    }
    FT_Face face = iconFace();
    if (!face) {
        return nullptr;
    }
    const FT_UInt glyph = FT_Get_Char_Index(face, codePoint);
    FT_Fixed advanceUnits = 0;
    if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advanceUnits) != 0) {
        return nullptr;
    }
    const UIEdgeInsets& insets = style.insets;
    const double advance = static_cast<double>(advanceUnits) * style.height / face->units_per_EM;
    const std::size_t width = pixelExtent(advance + insets.left + insets.right, scale);
    const std::size_t height = pixelExtent(style.height + insets.top + insets.bottom, scale);
    // The font's ascender-to-descender box spans the glyph height.
    const double lineUnits = static_cast<double>(face->ascender) - face->descender;
    const double ascent = lineUnits > 0 ? face->ascender / lineUnits : 1;
    const double fontPixels = style.height * scale;
    auto mask = glyphCoverage(face, glyph, fontPixels, insets.left * scale,
                              insets.top * scale + fontPixels * ascent, width, height);
    if (!mask) {
        return nullptr;
    }
    return UIImage::imageWithCGImage(filled(*mask, style.color, scale), scale, style.mode);
}

// Rows and buttons ask for the same few icons on every layout; images are immutable, so each
// is drawn once per resource folder.
using IconKey = std::tuple<std::string, char32_t, double, double, double, double, double, double,
                           double, double, double, int, double>;

std::map<IconKey, std::shared_ptr<UIImage>>& iconCache() {
    static std::map<IconKey, std::shared_ptr<UIImage>> cache;
    return cache;
}

} // namespace

namespace IconKit {

std::shared_ptr<UIImage> image(char32_t codePoint, const IconStyle& style, double scale) {
    const UIEdgeInsets& i = style.insets;
    const UIColor& c = style.color;
    const IconKey key{resourceDirectory().native(),
                      codePoint,
                      style.height,
                      i.top,
                      i.left,
                      i.bottom,
                      i.right,
                      c.red,
                      c.green,
                      c.blue,
                      c.alpha,
                      static_cast<int>(style.mode),
                      scale};
    auto& cache = iconCache();
    if (auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    auto icon = render(codePoint, style, scale);
    cache.emplace(key, icon);
    return icon;
}

std::shared_ptr<UIImage> image(char32_t codePoint, const IconStyle& style) {
    return image(codePoint, style, currentScreenScale);
}

double screenScale() {
    return currentScreenScale;
}

void setScreenScale(double scale) {
    if (std::isfinite(scale) && scale > 0) {
        currentScreenScale = scale;
    }
}

} // namespace IconKit
