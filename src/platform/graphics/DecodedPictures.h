#pragma once

#include "platform/graphics/CGImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Pictures a host has decoded before the app asks for them, by their files' bytes: the web page
// has the browser decode its pictures while the module starts. The JPEG decoder takes a picture
// from here in place of decoding the file, after its own checks of the file's header and only at
// the size it would decode the file to, so every limit and refusal stays the decoder's (see
// decodeJPEG). A file held nowhere here is decoded as ever. Empty unless a host fills it.
class DecodedPictures {
  public:
    static DecodedPictures& shared();

    // Keeps `bitmap` as the picture of the file with these bytes until it is taken. Null keeps
    // nothing.
    void hold(std::vector<uint8_t> file, std::shared_ptr<CGImage> bitmap);
    // Whether a picture is held for exactly these bytes.
    bool holds(std::span<const uint8_t> file) const;
    // The picture held for exactly these bytes, if it is `width` x `height` pixels, handed over:
    // it is held no longer (a picture of another size never matches the file and is dropped).
    // Null when none is held for them.
    std::shared_ptr<CGImage> take(std::span<const uint8_t> file, std::size_t width,
                                  std::size_t height);
    // Drops every picture not taken.
    void clear() { held_.clear(); }
    std::size_t count() const { return held_.size(); }

  private:
    struct Held {
        std::vector<uint8_t> file;
        std::shared_ptr<CGImage> bitmap;
    };
    std::vector<Held> held_;
};
