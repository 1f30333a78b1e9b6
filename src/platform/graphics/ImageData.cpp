#include "platform/graphics/ImageData.h"

#include "platform/graphics/JPEGDecoder.h"
#include "platform/graphics/PNGCodec.h"

#include <optional>

struct ImageData::Storage {
    std::optional<std::vector<uint8_t>> bytes;
    // Set for data made from a bitmap: the bytes are made from it on demand.
    std::shared_ptr<const CGImage> source;
    // Screens decode the same data again and again (21 tiles, every table row). The data's
    // identity is the key, so neither the bytes are copied nor a bitmap kept for nobody.
    std::weak_ptr<const CGImage> decoded;
};

ImageData::ImageData() : ImageData(std::vector<uint8_t>{}) {}

ImageData::ImageData(std::vector<uint8_t> bytes)
    : storage_(std::make_shared<Storage>(Storage{std::move(bytes), nullptr, {}})) {}

ImageData::ImageData(std::initializer_list<uint8_t> bytes)
    : ImageData(std::vector<uint8_t>(bytes)) {}

ImageData::ImageData(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

ImageData ImageData::pngOf(std::shared_ptr<const CGImage> bitmap) {
    return ImageData(std::make_shared<Storage>(Storage{std::nullopt, std::move(bitmap), {}}));
}

const std::vector<uint8_t>& ImageData::bytes() const {
    if (!storage_->bytes) {
        auto png = storage_->source ? encodePNG(*storage_->source) : std::nullopt;
        storage_->bytes = png ? std::move(*png) : std::vector<uint8_t>{};
    }
    return *storage_->bytes;
}

std::shared_ptr<const CGImage> ImageData::bitmap() const {
    if (storage_->source) {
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

bool operator==(const ImageData& a, const ImageData& b) {
    return a.isSameDataAs(b) || a.bytes() == b.bytes();
}
