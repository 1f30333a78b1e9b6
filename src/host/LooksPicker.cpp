// Looks of the date picker: each wheel's titles, dimmer away from the middle band, and the
// band's two hairlines across the wheels.
#include "host/ViewLooks.h"
#include "platform/views/UIDatePicker.h"
#include "platform/views/UIPickerWheel.h"

#include <algorithm>
#include <cmath>

namespace {
const UIColor kBandLine = rgb(200, 199, 204);

void wheelContent(PaintContext& ctx, UIPickerWheel& wheel) {
    const CGRect b = wheel.bounds();
    const CGFloat row = UIPickerWheel::kRowHeight;
    const CGFloat middle = b.height() / 2;
    const auto& titles = wheel.titles();
    const long first = std::max(0L, static_cast<long>(std::floor(b.minY() / row)));
    const long last =
        std::min(static_cast<long>(titles.size()) - 1, static_cast<long>(b.maxY() / row));
    Canvas& canvas = ctx.canvas;
    for (long r = first; r <= last; ++r) {
        const CGFloat top = static_cast<CGFloat>(r) * row - b.minY();
        const double away = std::abs(top + row / 2 - middle) / std::max<CGFloat>(middle, 1);
        const bool centred = std::abs(top + row / 2 - middle) < row / 2;
        const CanvasState state(canvas);
        canvas.multiplyOpacity(std::clamp(1 - away * 0.7, 0.15, 1.0));
        drawText(ctx, CGRectMake(4, top, b.width() - 8, row), titles[static_cast<std::size_t>(r)],
                 {centred ? 21.0 : 19.0}, centred ? UIColor::blackColor() : rgb(120, 120, 120),
                 NSTextAlignment::Center);
    }
}

void pickerOverlay(PaintContext& ctx, UIDatePicker& picker) {
    const CGRect rect = boundsRect(picker);
    const double top = rect.center().y - UIPickerWheel::kRowHeight / 2;
    const Stroke line{kBandLine, 0.5};
    ctx.canvas.drawLine({0, top}, {rect.maxX(), top}, line);
    ctx.canvas.drawLine({0, top + UIPickerWheel::kRowHeight},
                        {rect.maxX(), top + UIPickerWheel::kRowHeight}, line);
}
} // namespace

void addPickerLooks(LookRegistry& looks) {
    // A wheel shows no scroll indicator.
    looks.add<UIPickerWheel>({wheelContent});
    looks.add<UIDatePicker>({nullptr, pickerOverlay});
}
