/*
 * Recolours an image by using it as a clip mask in an offscreen context and filling the whole
 * rectangle with the colour.
 */
#include "app/ImageWithColor.h"

#include "platform/graphics/UIGraphics.h"

std::shared_ptr<UIImage> imageWithColor(const UIImage& image, const UIColor& color) {
    const CGSize size = image.size();
    UIGraphicsBeginImageContextWithOptions(size, false, image.scale());
    CGContext* context = UIGraphicsGetCurrentContext();
    // Masks are placed with y pointing up; the flip makes this one land upright.
    CGContextTranslateCTM(context, 0, size.height);
    // Together with the translation this maps y to height - y.
    CGContextScaleCTM(context, 1, -1);
    CGContextSetBlendMode(context, kCGBlendModeNormal);
    const CGRect rect = CGRectMake(0, 0, size.width, size.height);
    // The clip must be set before the fill, or the colour would cover the whole rectangle.
    CGContextClipToMask(context, rect, image.cgImage());
    color.setFill();
    CGContextFillRect(context, rect);
    auto tinted = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return tinted;
}
