#include "platform/graphics/CGContext.h"

#include "platform/graphics/PixelExtent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kOutside = static_cast<std::size_t>(-1);

double unitClamped(double value) {
    return value > 0 ? std::min(value, 1.0) : 0.0;
}

CGRect standardized(CGRect rect) {
    if (rect.size.width < 0) {
        rect.origin.x += rect.size.width;
        rect.size.width = -rect.size.width;
    }
    if (rect.size.height < 0) {
        rect.origin.y += rect.size.height;
        rect.size.height = -rect.size.height;
    }
    return rect;
}

// How much of each pixel along one axis the device interval between from and to covers.
struct Span {
    std::size_t first = 0;
    std::vector<double> coverage;
};

Span coveredPixels(double from, double to, std::size_t count) {
    if (!std::isfinite(from) || !std::isfinite(to)) {
        return {};
    }
    const double low = std::max(std::min(from, to), 0.0);
    const double high = std::min(std::max(from, to), static_cast<double>(count));
    if (low >= high) {
        return {};
    }
    Span span{static_cast<std::size_t>(std::floor(low)), {}};
    const auto end = static_cast<std::size_t>(std::ceil(high));
    for (std::size_t i = span.first; i < end; ++i) {
        const double pixel = static_cast<double>(i);
        span.coverage.push_back(std::min(pixel + 1, high) - std::max(pixel, low));
    }
    return span;
}

// For each pixel along one axis, the mask pixel under its centre, or kOutside. The mask runs
// from device coordinate start (its first pixel) to end; end may lie before start.
std::vector<std::size_t> maskIndices(double start, double end, std::size_t count,
                                     std::size_t maskCount) {
    std::vector<std::size_t> indices(count, kOutside);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = (static_cast<double>(i) + 0.5 - start) / (end - start);
        if (t >= 0 && t < 1) {
            indices[i] = std::min(static_cast<std::size_t>(t * static_cast<double>(maskCount)),
                                  maskCount - 1);
        }
    }
    return indices;
}

// The pixels a fill gave for a coverage over a pixel, in a small table by hash: a repeat
// is looked up instead of worked out again. The key is compared whole, so a clash only costs
// the work.
class SourceOverResults {
  public:
    template <class Make> CGPixel get(double coverage, CGPixel under, Make make) {
        uint64_t bits = 0;
        std::memcpy(&bits, &coverage, sizeof bits);
        const uint32_t below =
            static_cast<uint32_t>(under.red) | static_cast<uint32_t>(under.green) << 8 |
            static_cast<uint32_t>(under.blue) << 16 | static_cast<uint32_t>(under.alpha) << 24;
        const uint64_t key = bits ^ (static_cast<uint64_t>(below) * 0x9E3779B97F4A7C15u);
        Entry& entry = entries_[(key ^ key >> 29 ^ key >> 47) % entries_.size()];
        if (!entry.used || entry.coverageBits != bits || entry.under != under) {
            entry = {true, bits, under, make()};
        }
        return entry.over;
    }

  private:
    struct Entry {
        bool used = false;
        uint64_t coverageBits = 0;
        CGPixel under;
        CGPixel over;
    };
    std::array<Entry, 256> entries_{};
};

} // namespace

CGContext::CGContext(std::shared_ptr<CGImage> bitmap, double scale)
    : bitmap_(std::move(bitmap)), scale_(scale), x_{scale, 0}, y_{scale, 0} {}

std::unique_ptr<CGContext> CGContext::make(CGSize size, bool opaque, double scale) {
    auto bitmap = CGImage::make(pixelExtent(size.width, scale), pixelExtent(size.height, scale));
    if (!bitmap) {
        return nullptr;
    }
    if (opaque) {
        for (std::size_t y = 0; y < bitmap->height(); ++y) {
            for (std::size_t x = 0; x < bitmap->width(); ++x) {
                bitmap->setPixel(x, y, {0, 0, 0, 255});
            }
        }
    }
    return std::unique_ptr<CGContext>(new CGContext(std::move(bitmap), scale));
}

void CGContext::translateCTM(CGFloat tx, CGFloat ty) {
    x_.offset += x_.scale * tx;
    y_.offset += y_.scale * ty;
}

void CGContext::scaleCTM(CGFloat sx, CGFloat sy) {
    x_.scale *= sx;
    y_.scale *= sy;
}

void CGContext::clipToMask(CGRect rect, const CGImage& mask) {
    rect = standardized(rect);
    const std::size_t width = bitmap_->width();
    const std::size_t height = bitmap_->height();
    const auto columns =
        maskIndices(x_.toDevice(rect.minX()), x_.toDevice(rect.maxX()), width, mask.width());
    // The mask's first row belongs at maxY: images are placed with y pointing up.
    const auto rows =
        maskIndices(y_.toDevice(rect.maxY()), y_.toDevice(rect.minY()), height, mask.height());
    if (clip_.empty()) {
        clip_.assign(width * height, 1.0f);
    }
    for (std::size_t y = 0; y < height; ++y) {
        float* line = clip_.data() + y * width;
        if (rows[y] == kOutside) {
            std::fill(line, line + width, 0.0f);
            continue;
        }
        const uint8_t* maskLine = mask.data() + rows[y] * mask.bytesPerRow();
        for (std::size_t x = 0; x < width; ++x) {
            line[x] *= columns[x] != kOutside
                           ? static_cast<float>(maskLine[columns[x] * 4 + 3]) / 255.0f
                           : 0.0f;
        }
    }
}

void CGContext::fillRect(CGRect rect) {
    rect = standardized(rect);
    const Span columns =
        coveredPixels(x_.toDevice(rect.minX()), x_.toDevice(rect.maxX()), bitmap_->width());
    const Span rows =
        coveredPixels(y_.toDevice(rect.minY()), y_.toDevice(rect.maxY()), bitmap_->height());
    const double alpha = unitClamped(fillColor_.alpha);
    const double red = unitClamped(fillColor_.red);
    const double green = unitClamped(fillColor_.green);
    const double blue = unitClamped(fillColor_.blue);
    // A mask's pixels take few coverages and a fill lies mostly over one colour, so the same
    // pixel comes out again and again; each is worked out once.
    SourceOverResults results;
    const std::size_t width = bitmap_->width();
    for (std::size_t j = 0; j < rows.coverage.size(); ++j) {
        const std::size_t y = rows.first + j;
        const float* clip = clip_.empty() ? nullptr : clip_.data() + y * width;
        uint8_t* line = bitmap_->mutableData() + y * bitmap_->bytesPerRow();
        for (std::size_t i = 0; i < columns.coverage.size(); ++i) {
            const std::size_t x = columns.first + i;
            const double coverage =
                columns.coverage[i] * rows.coverage[j] * (clip ? double{clip[x]} : 1.0);
            if (coverage <= 0) {
                continue;
            }
            uint8_t* pixel = line + x * 4;
            const CGPixel under{pixel[0], pixel[1], pixel[2], pixel[3]};
            const CGPixel over = results.get(coverage, under, [&] {
                // Source over, on premultiplied values.
                const double a = alpha * coverage;
                const double keep = (1 - a) / 255;
                return CGPixel{UIColor::toByte(red * a + under.red * keep),
                               UIColor::toByte(green * a + under.green * keep),
                               UIColor::toByte(blue * a + under.blue * keep),
                               UIColor::toByte(a + under.alpha * keep)};
            });
            pixel[0] = over.red;
            pixel[1] = over.green;
            pixel[2] = over.blue;
            pixel[3] = over.alpha;
        }
    }
}

std::shared_ptr<const CGImage> CGContext::makeImage() const {
    return bitmap_->copy();
}

void CGContextTranslateCTM(CGContext* context, CGFloat tx, CGFloat ty) {
    if (context) {
        context->translateCTM(tx, ty);
    }
}

void CGContextScaleCTM(CGContext* context, CGFloat sx, CGFloat sy) {
    if (context) {
        context->scaleCTM(sx, sy);
    }
}

void CGContextSetBlendMode(CGContext* context, CGBlendMode mode) {
    if (context) {
        context->setBlendMode(mode);
    }
}

void CGContextClipToMask(CGContext* context, CGRect rect,
                         const std::shared_ptr<const CGImage>& mask) {
    if (context && mask) {
        context->clipToMask(rect, *mask);
    }
}

void CGContextFillRect(CGContext* context, CGRect rect) {
    if (context) {
        context->fillRect(rect);
    }
}
