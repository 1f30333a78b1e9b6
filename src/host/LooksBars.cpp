// Looks of the navigation bar, the tab bar with its tabs, and the status bar.
#include "host/ViewLooks.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"

namespace {
constexpr double kTabIconTop = 5;
constexpr double kTabTitleHeight = 14;
const UIColor kUnselectedTabGray = rgb(146, 146, 146);

void navigationBarOverlay(PaintContext& ctx, UINavigationBar& bar) {
    const CGRect rect = boundsRect(bar);
    ctx.canvas.fillRect(CGRectMake(0, rect.maxY() - 0.5, rect.width(), 0.5), rgb(0, 0, 0, 60));
}

void tabBarOverlay(PaintContext& ctx, UITabBar& bar) {
    ctx.canvas.fillRect(CGRectMake(0, 0, bar.bounds().width(), 0.5), rgb(0, 0, 0, 60));
}

// The item's icon above its title; the title colour tells the selected tab.
void tabContent(PaintContext& ctx, UITabBarButton& tab) {
    auto* bar = dynamic_cast<UITabBar*>(tab.superview());
    if (!bar) {
        return;
    }
    const bool selected = tab.isSelected();
    const auto& item = *tab.item();
    const auto& image = selected && item.selectedImage() ? item.selectedImage() : item.image();
    const CGRect rect = boundsRect(tab);
    if (image) {
        const UIColor tint = selected ? UITabBar::appearance().tintColor.value_or(tab.tintColor())
                                      : kUnselectedTabGray;
        const CGRect iconRect = CGRectMake(0, kTabIconTop, rect.width(),
                                           rect.height() - kTabIconTop - kTabTitleHeight - 2);
        drawImageCentred(ctx, iconRect, *image, imageTint(*image, true, tint));
    }
    drawText(ctx, CGRectMake(0, rect.maxY() - kTabTitleHeight - 2, rect.width(), kTabTitleHeight),
             item.title().value_or(""), {10}, bar->titleColor(selected), NSTextAlignment::Center);
}

void drawBattery(Canvas& canvas, CGRect body, const UIColor& color) {
    canvas.drawRoundedRect(body, 2, {std::nullopt, Stroke{color, 1}});
    canvas.fillRect(adjusted(body, 2, 2, -2, -2), color);
    canvas.fillRect(CGRectMake(body.maxX() + 1, body.center().y - 2, 1.5, 4), color);
}
} // namespace

void paintStatusBar(PaintContext& ctx, double width) {
    // Both light content and the older black opaque style show white on the bar colour.
    const bool light =
        UIApplication::sharedApplication()->statusBarStyle() != UIStatusBarStyle::Default;
    const UIColor color = light ? UIColor::whiteColor() : UIColor::blackColor();
    const double height = UINavigationBar::kStatusBarHeight;
    Canvas& canvas = ctx.canvas;
    for (int i = 0; i < 5; ++i) {
        canvas.drawEllipse({9 + 6.5 * i, height / 2}, 2.5, 2.5, {color, {}});
    }
    drawText(ctx, CGRectMake(0, 0, width, height),
             UIApplication::sharedApplication()->statusBarTime().text(), {12, true}, color,
             NSTextAlignment::Center);
    drawText(ctx, CGRectMake(0, 0, width - 40, height), "100%", {12}, color,
             NSTextAlignment::Right);
    drawBattery(canvas, CGRectMake(width - 33, height / 2 - 5, 22, 10), color);
}

void addBarLooks(LookRegistry& looks) {
    looks.add<UINavigationBar>({nullptr, navigationBarOverlay});
    looks.add<UITabBar>({nullptr, tabBarOverlay});
    looks.add<UITabBarButton>({tabContent});
}
