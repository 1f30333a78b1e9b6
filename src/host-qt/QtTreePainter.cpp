#include "host-qt/QtTreePainter.h"

#include "host-qt/QtCanvas.h"

void QtTreePainter::paint(QPainter& painter, double now, bool fieldOverlayShown,
                          bool onlyTimeMoved) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    QtCanvas canvas(painter, images_, texts_);
    const QPaintDevice* device = painter.device();
    const double ratio = device->devicePixelRatio();
    tree_.paint(canvas, {device->width() / ratio, device->height() / ratio}, now, fieldOverlayShown,
                onlyTimeMoved);
}
