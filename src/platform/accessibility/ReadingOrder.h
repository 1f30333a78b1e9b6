#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <vector>

// The order a person reads things in: line by line from the top, and within a line from the
// leading edge. Views whose vertical middles lie inside each other's extent share a line (a
// day's three tiles); otherwise the higher middle comes first, so a bar over a full-screen
// page is read before the page. Answers indexes into the rects, in reading order; rects with
// no finite position read as if at the origin.
std::vector<std::size_t> readingOrder(const std::vector<CGRect>& rects);
