#pragma once

#include <vector>

// An area of whole pixels, kept as disjoint rectangles: a rectangle to start with, from which
// rectangles are taken away. Enough to tell whether opaque views cover another one.
class PixelRegion {
  public:
    // The rectangle from (0, 0) to (width, height); empty when either is not positive.
    PixelRegion(int width, int height);
    // Takes away the rectangle from (left, top) to (right, bottom); nothing when it is empty.
    void subtract(int left, int top, int right, int bottom);
    bool isEmpty() const { return parts_.empty(); }

  private:
    struct Part {
        int left, top, right, bottom;
    };
    std::vector<Part> parts_;
};
