#pragma once

#include "platform/graphics/IconKit.h"

// The three icon looks the screens use, each a factory of glyph images.
class IconPreset {
  public:
    explicit IconPreset(IconStyle style) : style_(style) {}
    std::shared_ptr<UIImage> image(char32_t codePoint) const {
        return IconKit::image(codePoint, style_);
    }
    // The glyph named by what it means where it is shown ("In cart", "Delete").
    std::shared_ptr<UIImage> image(char32_t codePoint, std::string meaning) const {
        auto glyph = image(codePoint);
        return glyph ? glyph->imageWithAccessibilityLabel(std::move(meaning)) : nullptr;
    }
    const IconStyle& style() const { return style_; }

  private:
    IconStyle style_;
};

// 24 points, no insets, dark gray, automatic rendering: tab bar icons (tinted afterwards).
IconPreset tabBarIconPreset();
// White, 22 points: navigation bar buttons.
IconPreset barButtonIconPreset();
// 16 points with 8 points of space on the right, dark gray, automatic rendering: buttons.
IconPreset buttonIconPreset();

namespace FontAwesome {
inline constexpr char32_t Calendar = 0xF073;
inline constexpr char32_t List = 0xF03A;
inline constexpr char32_t Search = 0xF002;
inline constexpr char32_t ShoppingCart = 0xF07A;
inline constexpr char32_t Random = 0xF074;
inline constexpr char32_t TimesCircle = 0xF057;
inline constexpr char32_t CheckCircle = 0xF058;
} // namespace FontAwesome
