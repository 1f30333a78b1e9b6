#include "platform/graphics/JPEGDecoder.h"

#include "platform/graphics/DecodedPictures.h"
#include "platform/graphics/PictureSize.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <turbojpeg.h>

// TurboJPEG takes sizes as unsigned long.
static_assert(sizeof(unsigned long) >= sizeof(std::size_t));

namespace {

struct Decompressor {
    tjhandle handle = tjInitDecompress();
    Decompressor() = default;
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() {
        if (handle) {
            tjDestroy(handle);
        }
    }
};

// A marker of the file, with the segment that follows it when it has one.
struct Marker {
    uint8_t code = 0;
    // The segment's bytes after its length field, and the length field: 0 for a marker that
    // stands alone (a restart, the end of the picture).
    std::size_t payload = 0;
    std::size_t length = 0;
    // Where the next marker may start.
    std::size_t end = 0;
};

// The marker at `pos`, after any fill bytes, with its segment whole; null when the bytes there
// are no marker or its segment runs past the data.
std::optional<Marker> markerAt(std::span<const uint8_t> data, std::size_t pos) {
    while (pos + 1 < data.size() && data[pos] == 0xFF && data[pos + 1] == 0xFF) {
        ++pos;
    }
    if (pos + 2 > data.size() || data[pos] != 0xFF) {
        return std::nullopt;
    }
    const uint8_t code = data[pos + 1];
    if (code == 0x01 || (code >= 0xD0 && code <= 0xD9)) {
        return Marker{code, pos + 2, 0, pos + 2};
    }
    if (pos + 4 > data.size()) {
        return std::nullopt;
    }
    const std::size_t length = (std::size_t{data[pos + 2]} << 8) | data[pos + 3];
    if (length < 2 || pos + 2 + length > data.size()) {
        return std::nullopt;
    }
    return Marker{code, pos + 4, length, pos + 2 + length};
}

constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kEndOfImage = 0xD9;

// Whether libjpeg keeps the coefficients of the whole picture while it decodes: a progressive
// file, or a sequential one whose first scan holds only some of the components. Such a file
// costs two bytes per sample of its full size, whatever scale it is decoded at. Read from the
// markers up to the first scan; anything unreadable counts as yes.
bool buffersWholePicture(std::span<const uint8_t> data) {
    int components = 0;
    for (auto marker = markerAt(data, 2); marker; marker = markerAt(data, marker->end)) {
        const uint8_t code = marker->code;
        const bool frame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            const bool progressive = code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
            if (progressive || marker->length < 8) {
                return true;
            }
            components = data[marker->payload + 5];
        } else if (code == kStartOfScan) {
            return marker->length < 3 || components == 0 || data[marker->payload] < components;
        }
    }
    return true;
}

// The largest of TurboJPEG's scales, at most 1, that fits the picture into the limit.
std::optional<tjscalingfactor> fittingScale(int width, int height) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    std::optional<tjscalingfactor> best;
    for (int i = 0; factors && i < count; ++i) {
        const tjscalingfactor f = factors[i];
        const bool shrinks = f.num <= f.denom;
        const bool fits = pictureSizeFits(static_cast<std::size_t>(TJSCALED(width, f)),
                                          static_cast<std::size_t>(TJSCALED(height, f)));
        if (shrinks && fits && (!best || f.num * best->denom > best->num * f.denom)) {
            best = f;
        }
    }
    return best;
}

// The orientation an Exif block (a TIFF file) names in its first directory, 1 when none.
int tiffOrientation(std::span<const uint8_t> tiff) {
    const bool bigEndian = tiff.size() >= 8 && tiff[0] == 'M' && tiff[1] == 'M';
    if (tiff.size() < 8 || (!bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I'))) {
        return 1;
    }
    const auto u16 = [&](std::size_t at) -> std::size_t {
        return bigEndian ? (std::size_t{tiff[at]} << 8) | tiff[at + 1]
                         : tiff[at] | (std::size_t{tiff[at + 1]} << 8);
    };
    const std::size_t directory = bigEndian ? (u16(4) << 16) | u16(6) : u16(4) | (u16(6) << 16);
    if (directory > tiff.size() - 2) {
        return 1;
    }
    const std::size_t entries = u16(directory);
    for (std::size_t i = 0; i < entries && directory + 2 + 12 * (i + 1) <= tiff.size(); ++i) {
        const std::size_t entry = directory + 2 + 12 * i;
        if (u16(entry) == 0x0112) {
            return static_cast<int>(u16(entry + 8));
        }
    }
    return 1;
}

// The Exif orientation (1 upright, 2 to 8 mirrored or turned) the file asks to be shown in, read
// from the markers before the first scan: 1 when it names none. Browsers turn pictures by it;
// libjpeg, and so the app, does not.
int exifOrientation(std::span<const uint8_t> data) {
    static constexpr uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    std::size_t pos = 2;
    while (pos + 4 <= data.size() && data[pos] == 0xFF) {
        const uint8_t marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        const std::size_t length = (std::size_t{data[pos + 2]} << 8) | data[pos + 3];
        if (marker == 0xDA || length < 2 || pos + 2 + length > data.size()) {
            break;
        }
        const auto body = data.subspan(pos + 4, length - 2);
        if (marker == 0xE1 && body.size() > sizeof kExif &&
            std::equal(std::begin(kExif), std::end(kExif), body.begin())) {
            return tiffOrientation(body.subspan(sizeof kExif));
        }
        pos += 2 + length;
    }
    return 1;
}

// The size the file decodes to, after the header's checks.
struct DecodePlan {
    int width;
    int height;
};

std::optional<DecodePlan> planDecode(tjhandle handle, std::span<const uint8_t> data) {
    // TurboJPEG takes a non-const buffer but does not write to it.
    auto* jpeg = const_cast<unsigned char*>(data.data());
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle, jpeg, size, &width, &height, &subsampling, &colorspace) != 0 ||
        width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // A file decoded whole in memory may not be larger than the limit at its full size.
    const auto scale = fittingScale(width, height);
    const bool wholeFits = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <=
                           kMaxPictureSide * kMaxPictureSide;
    if (!scale || (!wholeFits && buffersWholePicture(data))) {
        return std::nullopt;
    }
    const tjscalingfactor factor = *scale;
    return DecodePlan{TJSCALED(width, factor), TJSCALED(height, factor)};
}

// Whether every marker segment is whole and the entropy-coded data after each scan runs to a
// marker, up to the end-of-image marker: what a file cut short or overwritten with noise lacks.
bool markersWhole(std::span<const uint8_t> data) {
    bool scanned = false;
    std::size_t pos = 2;
    while (const auto marker = markerAt(data, pos)) {
        if (marker->code == kEndOfImage) {
            return scanned;
        }
        pos = marker->end;
        if (marker->code != kStartOfScan) {
            continue;
        }
        // Entropy-coded data: a 0xFF in it is followed by 0 (a stuffed byte) or a restart
        // marker; anything else is the next marker.
        scanned = true;
        while (true) {
            const auto* at = static_cast<const uint8_t*>(
                std::memchr(data.data() + pos, 0xFF, data.size() - pos));
            if (!at || at + 1 >= data.data() + data.size()) {
                return false;
            }
            pos = static_cast<std::size_t>(at - data.data());
            const uint8_t next = data[pos + 1];
            if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) {
                break;
            }
            pos += 2;
        }
    }
    return false;
}

} // namespace

bool hasJPEGSignature(std::span<const uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<PictureExtent> wholeJPEGSize(std::span<const uint8_t> data) {
    Decompressor decompressor;
    if (!decompressor.handle || !hasJPEGSignature(data) || !markersWhole(data)) {
        return std::nullopt;
    }
    const auto plan = planDecode(decompressor.handle, data);
    if (!plan) {
        return std::nullopt;
    }
    return PictureExtent{static_cast<std::size_t>(plan->width),
                         static_cast<std::size_t>(plan->height)};
}

std::shared_ptr<CGImage> decodeJPEG(std::span<const uint8_t> data) {
    Decompressor decompressor;
    if (!decompressor.handle) {
        return nullptr;
    }
    const auto plan = planDecode(decompressor.handle, data);
    if (!plan) {
        return nullptr;
    }
    const auto width = static_cast<std::size_t>(plan->width);
    const auto height = static_cast<std::size_t>(plan->height);
    // A host's decoder may have turned a picture whose file asks for it; libjpeg does not.
    if (exifOrientation(data) == 1) {
        if (auto decoded = DecodedPictures::shared().take(data, width, height)) {
            return decoded;
        }
    }
    auto bitmap = CGImage::makeForOverwrite(width, height);
    if (!bitmap || tjDecompress2(decompressor.handle, const_cast<unsigned char*>(data.data()),
                                 static_cast<unsigned long>(data.size()), bitmap->mutableData(),
                                 plan->width, 0, plan->height, TJPF_RGBA, 0) != 0) {
        return nullptr;
    }
    // JPEG has no alpha: every pixel is opaque, so the bytes are already premultiplied.
    return bitmap;
}
