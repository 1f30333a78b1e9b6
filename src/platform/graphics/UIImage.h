#pragma once

#include "platform/Geometry.h"
#include "platform/NSObject.h"
#include "platform/graphics/CGImage.h"
#include "platform/graphics/ImageData.h"

#include <optional>
#include <string>
#include <string_view>

enum class UIImageRenderingMode { Automatic = 0, AlwaysOriginal = 1, AlwaysTemplate = 2 };

// A bitmap with a scale: its size in points is its pixel size divided by the scale.
// Immutable; the variants made from an image share its bitmap. An image made from a JPEG file
// whose header and markers are whole is decoded when its bitmap is first asked for (a picture
// that is never drawn is never decoded); should its data then not decode, the bitmap is
// transparent, at the size the header gave, and one line on standard error says so.
class UIImage : public NSObject {
  public:
    // A PNG or JPEG file's bytes; null when they are empty, not such a file, damaged, cut
    // short, or declare a size larger than CGImage allows. Scale 1. Data made from an image
    // gives that image's bitmap without decoding (see ImageData).
    static std::shared_ptr<UIImage> initWithData(const ImageData& data);
    // A PNG or JPEG file of the resource folder, by plain file name (see resourcePath).
    static std::shared_ptr<UIImage> imageNamed(std::string_view name);
    // Null without a bitmap or with a scale that is not a positive number.
    static std::shared_ptr<UIImage> imageWithCGImage(std::shared_ptr<const CGImage> image,
                                                     double scale, UIImageRenderingMode mode);

    CGSize size() const;
    double scale() const { return scale_; }
    const std::shared_ptr<const CGImage>& cgImage() const;
    UIImageRenderingMode renderingMode() const { return mode_; }

    std::shared_ptr<UIImage> imageWithRenderingMode(UIImageRenderingMode mode) const;

    // What the image shows, in words a person would say ("Omelette", "In cart"); absent for an
    // image that only decorates. Screen readers and the driver's print read it.
    const std::optional<std::string>& accessibilityLabel() const { return accessibilityLabel_; }
    // The same bitmap under a name: icons are shared, so a name never changes an image in place.
    std::shared_ptr<UIImage> imageWithAccessibilityLabel(std::string label) const;

  private:
    friend std::optional<ImageData> UIImagePNGRepresentation(const UIImage& image);

    UIImage(std::shared_ptr<const CGImage> image, std::optional<ImageData> undecoded,
            PictureExtent pixels, double scale, UIImageRenderingMode mode);
    std::shared_ptr<UIImage> variant() const;

    // Made from undecoded_ when first asked for.
    mutable std::shared_ptr<const CGImage> image_;
    mutable std::optional<ImageData> undecoded_;
    PictureExtent pixels_;
    double scale_;
    UIImageRenderingMode mode_;
    std::optional<std::string> accessibilityLabel_;
};

// The image as a PNG file, encoded when its bytes are first asked for.
std::optional<ImageData> UIImagePNGRepresentation(const UIImage& image);
