/*
 * Styles the tab bar once its view has loaded and gives the items their icons. Glyph images are
 * set first, because the second pass makes its tinted copies from whatever image an item has by
 * then.
 */
#include "app/DishfolioTabBarController.h"

#include "app/ImageWithColor.h"
#include "ui/IconPresets.h"

DF_REGISTER_CLASS(DishfolioTabBarController, UITabBarController);

void DishfolioTabBarController::viewDidLoad() {
    UITabBarController::viewDidLoad();

    const UIColor barColor = UIColor::initWithRedGreenBlueAlpha(
        0.9882352941176471, 0.3843137254901961, 0.4666666666666667, 1);
    UITabBar::appearance().setBarTintColor(barColor);
    UITabBar::appearance().setTintColor(UIColor::whiteColor());

    const UIColor lightPink = UIColor::initWithRedGreenBlueAlpha(1.0, 0.68, 0.73, 1);
    UITabBar::itemAppearance().setTitleTextAttributesForState(
        {{NSForegroundColorAttributeName, UIColor::whiteColor()}}, UIControlStateSelected);
    UITabBar::itemAppearance().setTitleTextAttributesForState(
        {{NSForegroundColorAttributeName, lightPink}}, UIControlStateNormal);

    const IconPreset preset = tabBarIconPreset();
    const auto& items = tabBar()->items();
    const char32_t glyphs[] = {FontAwesome::Calendar, FontAwesome::List, FontAwesome::Search,
                               FontAwesome::ShoppingCart};
    // Stops at the shorter of the two lists: further items keep the image they had.
    for (std::size_t i = 0; i < std::size(glyphs) && i < items.size(); ++i) {
        items[i]->setImage(preset.image(glyphs[i]));
    }

    for (const auto& item : items) {
        if (const auto& image = item->image()) {
            // When no tinted image can be made, the item keeps its plain one.
            if (auto tinted = imageWithColor(*image, lightPink)) {
                // Without this mode the bar would be free to recolour the icon with its own tint.
                item->setImage(
                    tinted->imageWithRenderingMode(UIImageRenderingMode::AlwaysOriginal));
            }
        }
    }
}
