#include "host-qt/QtDrawing.h"

#include <QFontMetricsF>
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
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(bold);
    return font;
}

CGFloat measuredTextWidth(std::string_view text, FontSpec font) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(systemFont(font.size, font.bold)).horizontalAdvance(line.simplified());
}
