#include "host/PixelRegion.h"

#include <algorithm>

PixelRegion::PixelRegion(int width, int height) {
    if (width > 0 && height > 0) {
        parts_.push_back({0, 0, width, height});
    }
}

void PixelRegion::subtract(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    std::vector<Part> kept;
    for (const Part& p : parts_) {
        if (right <= p.left || left >= p.right || bottom <= p.top || top >= p.bottom) {
            kept.push_back(p);
            continue;
        }
        // What is left of the part: the bands above and below the hole, and beside it.
        const int midTop = std::max(p.top, top);
        const int midBottom = std::min(p.bottom, bottom);
        if (p.top < top) {
            kept.push_back({p.left, p.top, p.right, top});
        }
        if (bottom < p.bottom) {
            kept.push_back({p.left, bottom, p.right, p.bottom});
        }
        if (p.left < left) {
            kept.push_back({p.left, midTop, left, midBottom});
        }
        if (right < p.right) {
            kept.push_back({right, midTop, p.right, midBottom});
        }
    }
    parts_ = std::move(kept);
}
