// Looks of the navigation bar, the tab bar with its tabs, and the status bar.
#include "host-qt/ViewLooks.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"

namespace {
constexpr double kTabIconTop = 5;
constexpr double kTabTitleHeight = 14;
const QColor kUnselectedTabGray(146, 146, 146);

void navigationBarOverlay(PaintContext& ctx, UIView& view) {
    const QRectF rect = boundsRect(view);
    ctx.painter.fillRect(QRectF(0, rect.bottom() - 0.5, rect.width(), 0.5), QColor(0, 0, 0, 60));
}

void tabBarOverlay(PaintContext& ctx, UIView& view) {
    ctx.painter.fillRect(QRectF(0, 0, view.bounds().width(), 0.5), QColor(0, 0, 0, 60));
}

// The item's icon above its title; the title colour tells the selected tab.
void tabContent(PaintContext& ctx, UIView& view) {
    auto* tab = dynamic_cast<UITabBarButton*>(&view);
    auto* bar = dynamic_cast<UITabBar*>(view.superview());
    if (!tab || !bar) {
        return;
    }
    const bool selected = tab->isSelected();
    const auto& item = *tab->item();
    const auto& image = selected && item.selectedImage() ? item.selectedImage() : item.image();
    const QRectF rect = boundsRect(view);
    if (image) {
        const UIColor tint = selected
                                 ? UITabBar::appearance().tintColor.value_or(view.tintColor())
                                 : UIColor{kUnselectedTabGray.redF(), kUnselectedTabGray.greenF(),
                                           kUnselectedTabGray.blueF(), 1};
        const QRectF iconRect(0, kTabIconTop, rect.width(),
                              rect.height() - kTabIconTop - kTabTitleHeight - 2);
        drawImageCentred(ctx, iconRect, *image, imageTint(*image, true, tint));
    }
    drawText(ctx, QRectF(0, rect.bottom() - kTabTitleHeight - 2, rect.width(), kTabTitleHeight),
             item.title().value_or(""), systemFont(10), toQColor(bar->titleColor(selected)),
             NSTextAlignment::Center);
}

void drawBattery(QPainter& p, QRectF body, const QColor& color) {
    p.setPen(QPen(color, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 2, 2);
    p.fillRect(body.adjusted(2, 2, -2, -2), color);
    p.fillRect(QRectF(body.right() + 1, body.center().y() - 2, 1.5, 4), color);
}
} // namespace

void paintStatusBar(PaintContext& ctx, double width) {
    // Both light content and the older black opaque style show white on the bar colour.
    const bool light =
        UIApplication::sharedApplication()->statusBarStyle() != UIStatusBarStyle::Default;
    const QColor color = light ? Qt::white : Qt::black;
    const double height = UINavigationBar::kStatusBarHeight;
    QPainter& p = ctx.painter;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < 5; ++i) {
        p.drawEllipse(QPointF(9 + 6.5 * i, height / 2), 2.5, 2.5);
    }
    drawText(ctx, QRectF(0, 0, width, height),
             UIApplication::sharedApplication()->statusBarTime().text(), systemFont(12, true),
             color, NSTextAlignment::Center);
    drawText(ctx, QRectF(0, 0, width - 40, height), "100%", systemFont(12), color,
             NSTextAlignment::Right);
    drawBattery(p, QRectF(width - 33, height / 2 - 5, 22, 10), color);
    p.restore();
}

void addBarLooks(LookTable& table) {
    table["navigationBar"] = {nullptr, navigationBarOverlay};
    table["tabBar"] = {nullptr, tabBarOverlay};
    table["tab"] = {tabContent};
}
