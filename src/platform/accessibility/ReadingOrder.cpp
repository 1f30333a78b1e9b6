/*
 * Sorts everything by vertical middle, then cuts the result into lines and sorts each line by
 * leading edge. It works on a reduced extent per rect and moves only indexes, so the caller can
 * reorder its own list by them.
 */
#include "platform/accessibility/ReadingOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
struct Extent {
    CGFloat top = 0;
    CGFloat bottom = 0;
    CGFloat middle = 0;
    CGFloat leading = 0;
};

// A NaN would break the strict ordering that the sorts rely on.
CGFloat finite(CGFloat v) {
    return std::isfinite(v) ? v : 0;
}

Extent extentOf(const CGRect& r) {
    const CGFloat top = finite(r.minY());
    // Keeps the middle inside the extent: a top of 50 with an infinite bottom gives 50 to 50, not
    // 50 to 0.
    const CGFloat bottom = std::max(top, finite(r.maxY()));
    return {top, bottom, top + (bottom - top) / 2, finite(r.minX())};
}

bool inside(CGFloat y, const Extent& e) {
    return y >= e.top && y <= e.bottom;
}
} // namespace

std::vector<std::size_t> readingOrder(const std::vector<CGRect>& rects) {
    std::vector<Extent> extents;
    extents.reserve(rects.size());
    for (const auto& r : rects) {
        extents.push_back(extentOf(r));
    }
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return extents[a].middle < extents[b].middle;
    });
    // Lines form from the top: a view joins the line of the first view it shares middles with.
    auto lineStart = order.begin();
    while (lineStart != order.end()) {
        const Extent& anchor = extents[*lineStart];
        // Compared with the line's first view, not the neighbour, so overlapping steps do not
        // chain. With an anchor of 0 to 40, a view at 10 to 50 joins (middles 20 and 30), but one
        // at 30 to 70 has its middle at 50 and starts a new line.
        auto lineEnd = std::find_if(lineStart + 1, order.end(), [&](std::size_t i) {
            return !(inside(extents[i].middle, anchor) && inside(anchor.middle, extents[i]));
        });
        std::stable_sort(lineStart, lineEnd, [&](std::size_t a, std::size_t b) {
            return extents[a].leading < extents[b].leading;
        });
        lineStart = lineEnd;
    }
    return order;
}
