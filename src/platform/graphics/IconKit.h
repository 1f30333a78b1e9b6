#pragma once

#include "platform/Geometry.h"
#include "platform/UIColor.h"
#include "platform/graphics/UIImage.h"

// How one Font Awesome glyph is drawn: the glyph is `height` points high (the font's size),
// as wide as its own advance, with the insets as empty space around it.
struct IconStyle {
    CGFloat height = 0;
    UIEdgeInsets insets;
    UIColor color;
    UIImageRenderingMode mode = UIImageRenderingMode::Automatic;
};

// Draws glyphs of the Font Awesome font "FontAwesome.otf" from the resource folder, with
// antialiasing, at height × scale pixels.
namespace IconKit {

// Null when the font cannot be loaded, the font has no glyph for the code point, or the style
// or scale give no drawable image (not positive, or too large).
std::shared_ptr<UIImage> image(char32_t codePoint, const IconStyle& style, double scale);
// At the screen scale.
std::shared_ptr<UIImage> image(char32_t codePoint, const IconStyle& style);

// The scale of the screen icons are drawn for; 2 until the host says otherwise. A scale that
// is not a positive number is ignored.
double screenScale();
void setScreenScale(double scale);

} // namespace IconKit
