/*
 * Pairs a section with a row and orders by section first, so {0, 9} sorts before {1, 0}.
 */
#pragma once

#include <compare>

struct NSIndexPath {
    long section = 0;
    long row = 0;

    static NSIndexPath indexPathForRowInSection(long row, long section) { return {section, row}; }
    friend bool operator==(const NSIndexPath&, const NSIndexPath&) = default;
    friend auto operator<=>(const NSIndexPath&, const NSIndexPath&) = default;
};
