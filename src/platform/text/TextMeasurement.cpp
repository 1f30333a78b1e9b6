#include "platform/text/TextMeasurement.h"

#include "platform/text/Utf8.h"

#include <cmath>

namespace {
TextMeasure& installed() {
    static TextMeasure measure = estimatedTextWidth;
    return measure;
}
} // namespace

CGFloat estimatedTextWidth(std::string_view text, FontSpec font) {
    const double glyph = font.size * (font.bold ? 0.62 : 0.56);
    const double space = font.size * 0.3;
    CGFloat width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        width += decodeUtf8(text, pos) == U' ' ? space : glyph;
    }
    return width;
}

const TextMeasure& textMeasure() {
    return installed();
}

CGFloat fittingTextWidth(std::string_view text, FontSpec font, const TextMeasure& measure) {
    return text.empty() ? 0 : std::ceil(measure(text, font)) + 1;
}

void setTextMeasure(TextMeasure measure) {
    installed() = measure ? std::move(measure) : TextMeasure(estimatedTextWidth);
}
