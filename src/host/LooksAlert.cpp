// The alert box: rounded, with hairlines above its buttons. The dimming is its window's own
// background colour.
#include "host/ViewLooks.h"
#include "platform/application/UIAlertView.h"

namespace {
constexpr double kCornerRadius = 13;

void alertContent(PaintContext& ctx, UIView& view) {
    ctx.canvas.drawRoundedRect(boundsRect(view), kCornerRadius,
                               {view.backgroundColor().value_or(UIColor::whiteColor()), {}});
}

void alertOverlay(PaintContext& ctx, UIView& view) {
    auto* alert = dynamic_cast<UIAlertView*>(&view);
    if (!alert) {
        return;
    }
    for (const auto& button : alert->buttons()) {
        ctx.canvas.fillRect(CGRectMake(0, button->frame().minY(), view.bounds().width(), 0.5),
                            rgb(0, 0, 0, 50));
    }
}
} // namespace

void addAlertLooks(LookTable& table) {
    table["alert"] = {alertContent, alertOverlay, true};
}
