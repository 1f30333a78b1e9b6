// The alert box: rounded, with hairlines above its buttons. The dimming is its window's own
// background colour.
#include "host/ViewLooks.h"
#include "platform/application/UIAlertView.h"

namespace {
constexpr double kCornerRadius = 13;

void alertContent(PaintContext& ctx, UIAlertView& alert) {
    ctx.canvas.drawRoundedRect(boundsRect(alert), kCornerRadius,
                               {alert.backgroundColor().value_or(UIColor::whiteColor()), {}});
}

void alertOverlay(PaintContext& ctx, UIAlertView& alert) {
    for (const auto& button : alert.buttons()) {
        ctx.canvas.fillRect(CGRectMake(0, button->frame().minY(), alert.bounds().width(), 0.5),
                            rgb(0, 0, 0, 50));
    }
}
} // namespace

void addAlertLooks(LookRegistry& looks) {
    looks.add<UIAlertView>({alertContent, alertOverlay, true});
}
