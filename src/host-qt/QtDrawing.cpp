#include "host-qt/QtDrawing.h"

#include "host-qt/LaidOutText.h"
#include "host-qt/SystemFonts.h"

#include <QString>
#include <algorithm>
#include <cmath>

QColor toQColor(const UIColor& color) {
    return QColor::fromRgbF(static_cast<float>(std::clamp(color.red, 0.0, 1.0)),
                            static_cast<float>(std::clamp(color.green, 0.0, 1.0)),
                            static_cast<float>(std::clamp(color.blue, 0.0, 1.0)),
                            static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
}

QRectF toQRectF(const CGRect& rect) {
    return {rect.minX(), rect.minY(), rect.width(), rect.height()};
}

QFont systemFont(double size, bool bold) {
    QFont font;
    font.setPixelSize(systemFontPixels(size));
    font.setBold(bold);
    return font;
}

CGFloat measuredTextWidth(std::string_view text, FontSpec font) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return LaidOutText(line.simplified(), systemRawFont(font.size, font.bold), 0, true,
                       Qt::AlignLeft)
        .naturalWidth();
}
