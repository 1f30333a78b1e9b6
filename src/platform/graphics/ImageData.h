#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/PictureSize.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Encoded picture bytes (a PNG or JPEG file), shared by every copy. Data made from a bitmap
// (UIImagePNGRepresentation) holds that bitmap and writes its PNG bytes only when they are
// first asked for: PNG is lossless, so decoding them would give the same pixels back. Data made
// from other data that was not decoded yet decodes it only when its bitmap or bytes are first
// asked for, and then keeps that bitmap.
class ImageData {
  public:
    ImageData();
    ImageData(std::vector<uint8_t> bytes);
    ImageData(std::initializer_list<uint8_t> bytes);
    // The PNG file of a bitmap, encoded when first asked for.
    static ImageData pngOf(std::shared_ptr<const CGImage> bitmap);
    // The PNG file of the bitmap `encoded` decodes to, decoded and encoded when first asked for.
    static ImageData pngOf(ImageData encoded);

    // The file's bytes. Empty for data made from a bitmap only if encoding it fails.
    const std::vector<uint8_t>& bytes() const;

    // The bitmap the bytes decode to: the one the data was made from, else decoded on first
    // need and shared while anything holds it. Null when the bytes are not a readable PNG or
    // JPEG of an allowed size.
    std::shared_ptr<const CGImage> bitmap() const;
    // The bitmap's size when it can be told without decoding: a JPEG file not decoded yet whose
    // header and markers are whole (see wholeJPEGSize), or the PNG of such data. Null otherwise;
    // bitmap() then tells, as for a file a host decoded already (DecodedPictures), which is
    // taken at once. A JPEG damaged inside its entropy-coded data has a size here and still no
    // bitmap.
    std::optional<PictureExtent> sizeBeforeDecoding() const;

    // The same shared data, not merely equal bytes.
    bool isSameDataAs(const ImageData& other) const { return storage_ == other.storage_; }
    friend bool operator==(const ImageData& a, const ImageData& b);

  private:
    struct Storage;
    explicit ImageData(std::shared_ptr<Storage> storage);

    std::shared_ptr<Storage> storage_;
};
