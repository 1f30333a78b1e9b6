#include "platform/graphics/CGContext.h"

#include "platform/graphics/PixelExtent.h"

#include <algorithm>
#include <cmath>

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

double CGContext::clipAt(std::size_t x, std::size_t y) const {
    return clip_.empty() ? 1.0 : clip_[y * bitmap_->width() + x];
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
        for (std::size_t x = 0; x < width; ++x) {
            float& coverage = clip_[y * width + x];
            const bool inside = columns[x] != kOutside && rows[y] != kOutside;
            coverage *=
                inside ? static_cast<float>(mask.pixel(columns[x], rows[y]).alpha) / 255.0f : 0.0f;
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
    for (std::size_t j = 0; j < rows.coverage.size(); ++j) {
        const std::size_t y = rows.first + j;
        for (std::size_t i = 0; i < columns.coverage.size(); ++i) {
            const std::size_t x = columns.first + i;
            const double coverage = columns.coverage[i] * rows.coverage[j] * clipAt(x, y);
            if (coverage <= 0) {
                continue;
            }
            // Source over, on premultiplied values.
            const double a = alpha * coverage;
            const double keep = (1 - a) / 255;
            const CGPixel under = bitmap_->pixel(x, y);
            bitmap_->setPixel(x, y,
                              {UIColor::toByte(red * a + under.red * keep),
                               UIColor::toByte(green * a + under.green * keep),
                               UIColor::toByte(blue * a + under.blue * keep),
                               UIColor::toByte(a + under.alpha * keep)});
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
