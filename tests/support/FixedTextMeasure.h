#pragma once

#include "platform/text/TextMeasurement.h"

// Ten points a character, eleven in bold: widths a test can follow by hand.
inline CGFloat fixedTextWidth(std::string_view text, FontSpec font) {
    return static_cast<CGFloat>(text.size()) * (font.bold ? 11 : 10);
}

// Lays out with the fixed widths for one test, then puts the estimate back.
class FixedTextMeasure {
  public:
    FixedTextMeasure() { setTextMeasure(fixedTextWidth); }
    ~FixedTextMeasure() { setTextMeasure(nullptr); }
    FixedTextMeasure(const FixedTextMeasure&) = delete;
    FixedTextMeasure& operator=(const FixedTextMeasure&) = delete;
};
