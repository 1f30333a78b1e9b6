#include "support/TestJPEG.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

std::vector<uint8_t> jpegOf(int width, int height, CGPixel colour, int flags) {
    std::vector<uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) {
        rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
    }
    tjhandle compressor = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(compressor, rgb.data(), width, 0, height, TJPF_RGB, &out, &size,
                                   TJSAMP_444, 100, flags);
    std::vector<uint8_t> jpeg(out, out + size);
    tjFree(out);
    tjDestroy(compressor);
    EXPECT_EQ(failed, 0);
    return jpeg;
}

std::vector<uint8_t> withDeclaredJPEGSize(std::vector<uint8_t> jpeg, uint16_t width,
                                          uint16_t height) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}
