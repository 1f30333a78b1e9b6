/*
 * Builds each icon look by value from a size, insets, a colour and a rendering mode.
 */
#include "ui/IconPresets.h"

IconPreset tabBarIconPreset() {
    return IconPreset({24, {}, UIColor::darkGrayColor(), UIImageRenderingMode::Automatic});
}

IconPreset barButtonIconPreset() {
    return IconPreset({22, {}, UIColor::whiteColor(), UIImageRenderingMode::Automatic});
}

IconPreset buttonIconPreset() {
    // The insets run top, left, bottom, right.
    return IconPreset(
        {16, {0, 0, 0, 8}, UIColor::darkGrayColor(), UIImageRenderingMode::Automatic});
}
