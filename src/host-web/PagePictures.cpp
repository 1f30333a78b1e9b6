// The pictures the browser decoded while the module started: their pixels go to the platform's
// DecodedPictures, and the browser's bitmap of each is what the canvas draws it from.
#include "host-web/PagePictures.h"

#include "platform/graphics/DecodedPictures.h"

#include <algorithm>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <vector>

// clang-format off
EM_JS(int, df_pictures_decoded, (), {
    return typeof DishfolioPictures === "undefined" ? 0 : DishfolioPictures.decoded.length;
});
// Writes the file's size and the picture's width and height.
EM_JS(void, df_picture_sizes, (int index, int* out), {
    const picture = DishfolioPictures.decoded[index];
    HEAP32.set([picture.file.length, picture.bitmap.width, picture.bitmap.height], out >> 2);
});
// Copies the file's bytes and the straight RGBA pixels, which the page then lets go.
EM_JS(void, df_picture_copy, (int index, unsigned char* file, unsigned char* pixels), {
    const picture = DishfolioPictures.decoded[index];
    HEAPU8.set(picture.file, file);
    HEAPU8.set(picture.pixels, pixels);
    picture.pixels = null;
});
EM_JS(int, df_picture_adopt, (int index, int imageId), {
    const picture = DishfolioPictures.decoded[index];
    if (!picture.bitmap || !Module.df) {
        return 0;
    }
    Module.df.images.set(imageId, picture.bitmap);
    picture.bitmap = null;
    return 1;
});
EM_JS(void, df_picture_drop, (int index), {
    const picture = DishfolioPictures.decoded[index];
    if (picture.bitmap) {
        picture.bitmap.close();
        picture.bitmap = null;
    }
});
// clang-format on

namespace {

struct PagePicture {
    std::weak_ptr<const CGImage> bitmap;
    int index = 0;
};

std::vector<PagePicture>& pagePictures() {
    static std::vector<PagePicture> pictures;
    return pictures;
}

// The page's bitmaps of pictures the app no longer holds (or never took) are closed.
void dropFreed(std::vector<PagePicture>& pictures) {
    std::erase_if(pictures, [](const PagePicture& picture) {
        if (picture.bitmap.expired()) {
            df_picture_drop(picture.index);
            return true;
        }
        return false;
    });
}

} // namespace

void holdPagePictures() {
    static int held = 0;
    for (const int count = df_pictures_decoded(); held < count; ++held) {
        int sizes[3] = {0, 0, 0};
        df_picture_sizes(held, sizes);
        auto bitmap = CGImage::makeForOverwrite(static_cast<std::size_t>(sizes[1]),
                                                static_cast<std::size_t>(sizes[2]));
        if (!bitmap || sizes[0] <= 0) {
            df_picture_drop(held);
            continue;
        }
        std::vector<uint8_t> file(static_cast<std::size_t>(sizes[0]));
        // Read back with straight alpha, but a JPEG's pixels are opaque: premultiplied already.
        df_picture_copy(held, file.data(), bitmap->mutableData());
        pagePictures().push_back({bitmap, held});
        DecodedPictures::shared().hold(std::move(file), std::move(bitmap));
    }
}

bool adoptPagePicture(const std::shared_ptr<const CGImage>& bitmap, int imageId) {
    auto& pictures = pagePictures();
    dropFreed(pictures);
    const auto it = std::find_if(pictures.begin(), pictures.end(),
                                 [&](const PagePicture& p) { return p.bitmap.lock() == bitmap; });
    if (it == pictures.end()) {
        return false;
    }
    const bool adopted = df_picture_adopt(it->index, imageId) != 0;
    pictures.erase(it);
    return adopted;
}

extern "C" {

// The page calls this as each picture the browser decoded after main started comes in.
EMSCRIPTEN_KEEPALIVE void dishfolio_hold_pictures() {
    holdPagePictures();
}
}
