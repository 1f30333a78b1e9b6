#include "host-qt/QtCanvas.h"

#include "host-qt/QtDrawing.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace {
struct QtPicture : CanvasPicture {
    QImage image;
};

QPen toQPen(const Stroke& stroke) {
    QPen pen(toQColor(stroke.color), stroke.width);
    if (stroke.ends == LineEnds::Round) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

bool sameRun(const TextRun& a, const TextRun& b) {
    return a.width == b.width && a.lines == b.lines && a.alignment == b.alignment &&
           a.font.size == b.font.size && a.font.bold == b.font.bold && a.text == b.text;
}
} // namespace

QtCanvas::QtCanvas(QPainter& painter, ImageCache& images, TextCache& texts)
    : painter_(painter), images_(images), texts_(texts) {}

QtCanvas::QtCanvas(QImage& image, QPainter::RenderHints hints, ImageCache& images, TextCache& texts)
    : own_(std::make_unique<QPainter>(&image)), painter_(*own_), images_(images), texts_(texts) {
    painter_.setRenderHints(hints);
}

void QtCanvas::concat(const Affine& t) {
    painter_.setTransform(QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty), true);
}

void QtCanvas::multiplyOpacity(double factor) {
    painter_.setOpacity(painter_.opacity() * factor);
}

void QtCanvas::clipRect(const CGRect& rect) {
    painter_.setClipRect(toQRectF(rect), Qt::IntersectClip);
}

Affine QtCanvas::deviceTransform() const {
    const QTransform t = painter_.deviceTransform();
    return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}

void QtCanvas::fillRect(const CGRect& rect, const UIColor& color) {
    painter_.fillRect(toQRectF(rect), toQColor(color));
}

void QtCanvas::usePaint(const ShapePaint& paint) {
    painter_.setPen(paint.stroke ? toQPen(*paint.stroke) : QPen(Qt::NoPen));
    painter_.setBrush(paint.fill ? QBrush(toQColor(*paint.fill)) : QBrush(Qt::NoBrush));
}

void QtCanvas::drawRect(const CGRect& rect, const ShapePaint& paint) {
    usePaint(paint);
    painter_.drawRect(toQRectF(rect));
}

void QtCanvas::drawRoundedRect(const CGRect& rect, double radius, const ShapePaint& paint) {
    usePaint(paint);
    painter_.drawRoundedRect(toQRectF(rect), radius, radius);
}

void QtCanvas::drawEllipse(CGPoint centre, double rx, double ry, const ShapePaint& paint) {
    usePaint(paint);
    painter_.drawEllipse(QPointF(centre.x, centre.y), rx, ry);
}

void QtCanvas::drawLine(CGPoint from, CGPoint to, const Stroke& stroke) {
    painter_.setPen(toQPen(stroke));
    painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void QtCanvas::drawPolyline(const std::vector<CGPoint>& points, const Stroke& stroke) {
    if (points.empty()) {
        return;
    }
    QPainterPath path;
    path.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i].x, points[i].y);
    }
    painter_.setPen(toQPen(stroke));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void QtCanvas::drawImage(const CGRect& target, const std::shared_ptr<const CGImage>& image,
                         const CGRect& source, const std::optional<UIColor>& tint) {
    // The pixels the target covers on the device, whatever the rotation.
    const QTransform device = painter_.deviceTransform();
    const double scale = std::hypot(device.m11(), device.m12());
    const QSize pixels(std::max(1, static_cast<int>(std::lround(target.width() * scale))),
                       std::max(1, static_cast<int>(std::lround(target.height() * scale))));
    const QImage& fitted = images_.fitted(image, toQRectF(source).toAlignedRect(), pixels, tint);
    if (!fitted.isNull()) {
        blitImage(painter_, toQRectF(target), fitted);
    }
}

const LaidOutText& QtCanvas::laidOut(const TextRun& run) {
    if (run.secret) {
        return texts_.layout(QString::fromStdString(run.text), run.font.size, run.font.bold,
                             run.width, run.lines, run.alignment, true);
    }
    if (!lastLaid_ || !sameRun(run, lastRun_)) {
        lastLaid_ = &texts_.layout(QString::fromStdString(run.text), run.font.size, run.font.bold,
                                   run.width, run.lines, run.alignment);
        lastRun_ = run;
    }
    return *lastLaid_;
}

CGSize QtCanvas::textSize(const TextRun& run) {
    const QSizeF size = laidOut(run).size();
    return {size.width(), size.height()};
}

void QtCanvas::drawText(CGPoint topLeft, const TextRun& run, const UIColor& color) {
    const LaidOutText& laid = laidOut(run);
    painter_.setPen(toQColor(color));
    laid.draw(painter_, QPointF(topLeft.x, topLeft.y));
}

std::unique_ptr<CanvasPicture> QtCanvas::makePicture(int width, int height, double scale) {
    auto picture = std::make_unique<QtPicture>();
    picture->image = QImage(QSize(width, height), QImage::Format_ARGB32_Premultiplied);
    picture->image.setDevicePixelRatio(scale);
    picture->image.fill(Qt::transparent);
    return picture;
}

std::unique_ptr<Canvas> QtCanvas::paintInto(CanvasPicture& picture) {
    return std::unique_ptr<Canvas>(new QtCanvas(static_cast<QtPicture&>(picture).image,
                                                painter_.renderHints(), images_, texts_));
}

void QtCanvas::drawPicture(const CGRect& target, const CanvasPicture& picture) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    blitImage(painter_, toQRectF(target), static_cast<const QtPicture&>(picture).image);
    painter_.restore();
}

void QtCanvas::endFrame() {
    lastLaid_ = nullptr;
    images_.endFrame();
    texts_.endFrame();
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
