#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string_view>

// The font a line of text is set in: the system font at a size, regular or bold.
struct FontSpec {
    double size = 17;
    bool bold = false;
};

// How wide a line of text is drawn, in points. Layout that depends on its texts (the
// navigation bar) asks the installed measure; a window host installs its real font metrics,
// and headless the estimate stands in.
using TextMeasure = std::function<CGFloat(std::string_view text, FontSpec font)>;

// An estimate from the number of characters, near the system font's average widths.
CGFloat estimatedTextWidth(std::string_view text, FontSpec font);

const TextMeasure& textMeasure();
// The width a view needs to show the text whole: rounded up, and a point more, so the drawn
// text never elides by a rounding. Empty text needs none; a text of more than 4 KB is measured
// by its first 4 KB, more than any line has room for.
CGFloat fittingTextWidth(std::string_view text, FontSpec font,
                         const TextMeasure& measure = textMeasure());
// An empty measure puts the estimate back.
void setTextMeasure(TextMeasure measure);
