// Looks of the date picker: each wheel's titles, dimmer away from the middle band, and the
// band's two hairlines across the wheels.
#include "host-qt/ViewLooks.h"
#include "platform/views/UIPickerWheel.h"

#include <algorithm>
#include <cmath>

namespace {
const QColor kBandLine(200, 199, 204);

void wheelContent(PaintContext& ctx, UIView& view) {
    auto* wheel = dynamic_cast<UIPickerWheel*>(&view);
    if (!wheel) {
        return;
    }
    const CGRect b = wheel->bounds();
    const CGFloat row = UIPickerWheel::kRowHeight;
    const CGFloat middle = b.height() / 2;
    const auto& titles = wheel->titles();
    const long first = std::max(0L, static_cast<long>(std::floor(b.minY() / row)));
    const long last =
        std::min(static_cast<long>(titles.size()) - 1, static_cast<long>(b.maxY() / row));
    QPainter& p = ctx.painter;
    for (long r = first; r <= last; ++r) {
        const CGFloat top = static_cast<CGFloat>(r) * row - b.minY();
        const double away = std::abs(top + row / 2 - middle) / std::max<CGFloat>(middle, 1);
        const bool centred = std::abs(top + row / 2 - middle) < row / 2;
        p.save();
        p.setOpacity(p.opacity() * std::clamp(1 - away * 0.7, 0.15, 1.0));
        drawText(ctx, QRectF(4, top, b.width() - 8, row), titles[static_cast<std::size_t>(r)],
                 systemFont(centred ? 21 : 19), centred ? Qt::black : QColor(120, 120, 120),
                 NSTextAlignment::Center);
        p.restore();
    }
}

void pickerOverlay(PaintContext& ctx, UIView& view) {
    const QRectF rect = boundsRect(view);
    const double top = rect.center().y() - UIPickerWheel::kRowHeight / 2;
    ctx.painter.setPen(QPen(kBandLine, 0.5));
    ctx.painter.drawLine(QPointF(0, top), QPointF(rect.right(), top));
    ctx.painter.drawLine(QPointF(0, top + UIPickerWheel::kRowHeight),
                         QPointF(rect.right(), top + UIPickerWheel::kRowHeight));
}
} // namespace

void addPickerLooks(LookTable& table) {
    table["pickerWheel"] = {wheelContent, nullptr};
    table["datePicker"] = {nullptr, pickerOverlay};
}
