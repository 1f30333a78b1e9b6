#include "platform/graphics/ImageData.h"

#include "platform/graphics/DecodedPictures.h"
#include "platform/graphics/JPEGDecoder.h"
#include "platform/graphics/PNGCodec.h"

#include <optional>

struct ImageData::Storage {
    std::optional<std::vector<uint8_t>> bytes;
    // Set for data made from a bitmap: the bytes are made from it on demand.
    std::shared_ptr<const CGImage> source;
    // Set for data made from data not decoded yet, until it is: then `source` holds its bitmap.
    std::optional<ImageData> encoded;
    // What wholeJPEGSize told of the bytes, once asked.
    std::optional<std::optional<PictureExtent>> wholeSize;
    // Screens decode the same data again and again (21 tiles, every table row). The data's
    // identity is the key, so neither the bytes are copied nor a bitmap kept for nobody.
    std::weak_ptr<const CGImage> decoded;
};

ImageData::ImageData() : ImageData(std::vector<uint8_t>{}) {}

ImageData::ImageData(std::vector<uint8_t> bytes)
    : storage_(std::make_shared<Storage>(
          Storage{std::move(bytes), nullptr, std::nullopt, std::nullopt, {}})) {}

ImageData::ImageData(std::initializer_list<uint8_t> bytes)
    : ImageData(std::vector<uint8_t>(bytes)) {}

ImageData::ImageData(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

ImageData ImageData::pngOf(std::shared_ptr<const CGImage> bitmap) {
    return ImageData(std::make_shared<Storage>(
        Storage{std::nullopt, std::move(bitmap), std::nullopt, std::nullopt, {}}));
}

ImageData ImageData::pngOf(ImageData encoded) {
    return ImageData(std::make_shared<Storage>(
        Storage{std::nullopt, nullptr, std::move(encoded), std::nullopt, {}}));
}

const std::vector<uint8_t>& ImageData::bytes() const {
    if (!storage_->bytes) {
        const auto picture = bitmap();
        auto png = picture ? encodePNG(*picture) : std::nullopt;
        storage_->bytes = png ? std::move(*png) : std::vector<uint8_t>{};
    }
    return *storage_->bytes;
}

std::shared_ptr<const CGImage> ImageData::bitmap() const {
    if (storage_->encoded) {
        storage_->source = storage_->encoded->bitmap();
        storage_->encoded.reset();
    }
    if (storage_->source || !storage_->bytes) {
        return storage_->source;
    }
    if (auto known = storage_->decoded.lock()) {
        return known;
    }
    const std::vector<uint8_t>& data = *storage_->bytes;
    std::shared_ptr<const CGImage> decoded;
    if (hasPNGSignature(data)) {
        decoded = decodePNG(data);
    } else if (hasJPEGSignature(data)) {
        decoded = decodeJPEG(data);
    }
    storage_->decoded = decoded;
    return decoded;
}

std::optional<PictureExtent> ImageData::sizeBeforeDecoding() const {
    if (storage_->encoded) {
        return storage_->encoded->sizeBeforeDecoding();
    }
    if (storage_->source || !storage_->bytes || !storage_->decoded.expired()) {
        return std::nullopt;
    }
    if (!storage_->wholeSize) {
        // A picture a host decoded already is taken at once: it costs no decoding, and the host
        // may let go of what the launch did not take.
        const auto& bytes = *storage_->bytes;
        storage_->wholeSize =
            DecodedPictures::shared().holds(bytes) ? std::nullopt : wholeJPEGSize(bytes);
    }
    return *storage_->wholeSize;
}

bool operator==(const ImageData& a, const ImageData& b) {
    return a.isSameDataAs(b) || a.bytes() == b.bytes();
}
