#include "host-qt/ViewLooks.h"

#include "host-qt/ImageCache.h"
#include "host-qt/TextCache.h"
#include "platform/graphics/UIImage.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

const ViewLook* lookForKind(std::string_view kind) {
    static const LookTable table = [] {
        LookTable t;
        addControlLooks(t);
        addTableLooks(t);
        addBarLooks(t);
        addAlertLooks(t);
        addPickerLooks(t);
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

CGFloat measuredTextWidth(std::string_view text, FontSpec font) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(systemFont(font.size, font.bold)).horizontalAdvance(line.simplified());
}

QRectF boundsRect(const UIView& view) {
    return {0, 0, view.bounds().width(), view.bounds().height()};
}

void fillBackground(PaintContext& ctx, const UIView& view) {
    if (const auto& color = view.backgroundColor(); color && color->alpha > 0) {
        ctx.painter.fillRect(boundsRect(view), toQColor(*color));
    }
}

void drawText(PaintContext& ctx, const QRectF& rect, const std::string& text, const QFont& font,
              const QColor& color, NSTextAlignment alignment, long lines) {
    if (text.empty() || rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    const QStaticText& laid =
        ctx.texts.layout(QString::fromStdString(text), font, rect.width(), lines, alignment);
    const QSizeF size = laid.size();
    double x = rect.left();
    if (lines == 1 && alignment == NSTextAlignment::Center) {
        x = rect.center().x() - size.width() / 2;
    } else if (lines == 1 && alignment == NSTextAlignment::Right) {
        x = rect.right() - size.width();
    }
    QPainter& p = ctx.painter;
    const bool overflows = size.height() > rect.height() + 0.5;
    if (overflows) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
    }
    p.setFont(font);
    p.setPen(color);
    p.drawStaticText(QPointF(x, overflows ? rect.top() : rect.center().y() - size.height() / 2),
                     laid);
    if (overflows) {
        p.restore();
    }
}

void blitImage(QPainter& painter, const QRectF& target, const QImage& image) {
    constexpr int kBandRows = 64;
    const QTransform world = painter.worldTransform();
    // Bands are cut in untransformed logical coordinates, along device pixel rows.
    const QRectF area = world.mapRect(target);
    const double ratio = painter.device()->devicePixelRatio();
    if (area.height() * ratio <= kBandRows) {
        painter.drawImage(target, image);
        return;
    }
    const double band = kBandRows / ratio;
    for (double y = std::floor(area.top() * ratio) / ratio; y < area.bottom(); y += band) {
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(QRectF(area.left() - 1, y, area.width() + 2, band), Qt::IntersectClip);
        painter.setWorldTransform(world);
        painter.drawImage(target, image);
        painter.restore();
    }
}

void drawImage(PaintContext& ctx, const QRectF& target, const UIImage& image, const QRectF& source,
               const std::optional<UIColor>& tint) {
    // The pixels the target covers on the device, whatever the rotation.
    const QTransform device = ctx.painter.deviceTransform();
    const double scale = std::hypot(device.m11(), device.m12());
    const QSize pixels(std::max(1, static_cast<int>(std::lround(target.width() * scale))),
                       std::max(1, static_cast<int>(std::lround(target.height() * scale))));
    const QImage& fitted = ctx.images.fitted(image, source.toAlignedRect(), pixels, tint);
    if (!fitted.isNull()) {
        blitImage(ctx.painter, target, fitted);
    }
}

void drawImageCentred(PaintContext& ctx, const QRectF& rect, const UIImage& image,
                      const std::optional<UIColor>& tint) {
    const auto& bitmap = image.cgImage();
    if (!bitmap) {
        return;
    }
    QSizeF size(image.size().width, image.size().height);
    if (size.width() > rect.width() || size.height() > rect.height()) {
        size.scale(rect.size(), Qt::KeepAspectRatio);
    }
    const QRectF target(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2,
                        size.width(), size.height());
    drawImage(
        ctx, target, image,
        QRectF(0, 0, static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())),
        tint);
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
