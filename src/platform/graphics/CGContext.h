#pragma once

#include "platform/Geometry.h"
#include "platform/UIColor.h"
#include "platform/graphics/CGImage.h"

#include <memory>
#include <vector>

enum CGBlendMode { kCGBlendModeNormal = 0 };

// A bitmap drawing context. User space is in points with y pointing down from the top-left,
// scaled to pixels; the current transform (CTM) can be translated and scaled, so it is always
// axis-aligned. As in Core Graphics, images used as masks are placed with y pointing up: the
// first row of a mask lands at the rectangle's maxY, which is why callers flip the context
// before using one.
class CGContext {
  public:
    // Null when the size in pixels (points × scale, rounded up) is empty or too large for a
    // bitmap. An opaque context starts black and stays opaque; otherwise it starts transparent.
    static std::unique_ptr<CGContext> make(CGSize size, bool opaque, double scale);

    double scale() const { return scale_; }

    void translateCTM(CGFloat tx, CGFloat ty);
    void scaleCTM(CGFloat sx, CGFloat sy);
    void setBlendMode(CGBlendMode mode) { blendMode_ = mode; }
    CGBlendMode blendMode() const { return blendMode_; }
    void setFillColor(const UIColor& color) { fillColor_ = color; }

    // Narrows the clip to the mask's alpha, stretched over rect (nearest pixel); everything
    // outside rect is clipped away.
    void clipToMask(CGRect rect, const CGImage& mask);
    // Source-over fill with the fill colour; edges that cut through a pixel cover it partly.
    void fillRect(CGRect rect);

    // A copy of the pixels drawn so far.
    std::shared_ptr<const CGImage> makeImage() const;

  private:
    // device = scale * user + offset, per axis.
    struct Axis {
        double scale;
        double offset;
        double toDevice(double user) const { return scale * user + offset; }
    };

    CGContext(std::shared_ptr<CGImage> bitmap, double scale);

    std::shared_ptr<CGImage> bitmap_;
    double scale_;
    Axis x_;
    Axis y_;
    CGBlendMode blendMode_ = kCGBlendModeNormal;
    UIColor fillColor_ = UIColor::blackColor();
    std::vector<float> clip_; // coverage per pixel; empty while nothing is clipped
};

// The Core Graphics calls; each does nothing when given no context.
void CGContextTranslateCTM(CGContext* context, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContext* context, CGFloat sx, CGFloat sy);
void CGContextSetBlendMode(CGContext* context, CGBlendMode mode);
void CGContextClipToMask(CGContext* context, CGRect rect,
                         const std::shared_ptr<const CGImage>& mask);
void CGContextFillRect(CGContext* context, CGRect rect);
