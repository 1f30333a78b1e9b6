#include "platform/text/TextMeasurement.h"

#include "platform/text/ShortText.h"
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
    // No layout has room for more than this start of a line (a glyph is at least a tenth of an
    // em wide): a longer text needs at least as much room as its start, and measuring all of
    // it would cost as much as laying it out.
    constexpr std::size_t kMeasuredBytes = 4096;
    return text.empty() ? 0 : std::ceil(measure(leadingText(text, kMeasuredBytes), font)) + 1;
}

void setTextMeasure(TextMeasure measure) {
    installed() = measure ? std::move(measure) : TextMeasure(estimatedTextWidth);
}
