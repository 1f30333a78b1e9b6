#include "host-qt/ViewLooks.h"

#include "host-qt/ImageCache.h"
#include "platform/graphics/UIImage.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

const ViewLook* lookForKind(std::string_view kind) {
    static const LookTable table = [] {
        LookTable t;
        addControlLooks(t);
        addTableLooks(t);
        addBarLooks(t);
        addAlertLooks(t);
        return t;
    }();
    auto it = table.find(kind);
    return it != table.end() ? &it->second : nullptr;
}

QColor toQColor(const UIColor& color) {
    return QColor::fromRgbF(static_cast<float>(std::clamp(color.red, 0.0, 1.0)),
                            static_cast<float>(std::clamp(color.green, 0.0, 1.0)),
                            static_cast<float>(std::clamp(color.blue, 0.0, 1.0)),
                            static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
}

QFont systemFont(double size, bool bold) {
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(bold);
    return font;
}

QRectF boundsRect(const UIView& view) {
    return {0, 0, view.bounds().width(), view.bounds().height()};
}

void fillBackground(PaintContext& ctx, const UIView& view) {
    if (const auto& color = view.backgroundColor(); color && color->alpha > 0) {
        ctx.painter.fillRect(boundsRect(view), toQColor(*color));
    }
}

void drawText(QPainter& painter, const QRectF& rect, const std::string& text, const QFont& font,
              const QColor& color, NSTextAlignment alignment, long lines) {
    if (text.empty() || rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    int flags = Qt::AlignVCenter;
    switch (alignment) {
    case NSTextAlignment::Left:
        flags |= Qt::AlignLeft;
        break;
    case NSTextAlignment::Center:
        flags |= Qt::AlignHCenter;
        break;
    case NSTextAlignment::Right:
        flags |= Qt::AlignRight;
        break;
    }
    QString shown = QString::fromStdString(text);
    if (lines == 1) {
        shown = QFontMetricsF(font).elidedText(shown.simplified(), Qt::ElideRight, rect.width());
    } else {
        flags |= Qt::TextWordWrap;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, flags, shown);
}

void drawImageCentred(PaintContext& ctx, const QRectF& rect, const UIImage& image,
                      const std::optional<UIColor>& tint) {
    const QImage& pixels = tint ? ctx.images.tinted(image, *tint) : ctx.images.original(image);
    if (pixels.isNull()) {
        return;
    }
    QSizeF size(image.size().width, image.size().height);
    if (size.width() > rect.width() || size.height() > rect.height()) {
        size.scale(rect.size(), Qt::KeepAspectRatio);
    }
    const QRectF target(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2,
                        size.width(), size.height());
    ctx.painter.drawImage(target, pixels);
}

void drawChevron(QPainter& painter, QPointF centre, double height, bool right, const QColor& color,
                 double width) {
    const double half = height / 2;
    const double reach = (right ? 1 : -1) * half * 0.6;
    QPainterPath path;
    path.moveTo(centre.x() - reach / 2, centre.y() - half);
    path.lineTo(centre.x() + reach / 2, centre.y());
    path.lineTo(centre.x() - reach / 2, centre.y() + half);
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}
