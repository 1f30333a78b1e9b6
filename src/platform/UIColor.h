#pragma once

#include <cstdint>

// Colours are plain values: components in 0...1, not premultiplied.
struct UIColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static UIColor initWithRedGreenBlueAlpha(double r, double g, double b, double a) {
        return {r, g, b, a};
    }
    static UIColor whiteColor() { return {1, 1, 1, 1}; }
    static UIColor blackColor() { return {0, 0, 0, 1}; }
    static UIColor darkGrayColor() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    static UIColor lightGrayColor() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    static UIColor grayColor() { return {0.5, 0.5, 0.5, 1}; }
    static UIColor redColor() { return {1, 0, 0, 1}; }
    static UIColor clearColor() { return {0, 0, 0, 0}; }

    // Makes this the fill colour of the current image context.
    void setFill() const;

    // 8-bit channel, rounded as a bitmap context stores it.
    static uint8_t toByte(double component);

    friend bool operator==(const UIColor&, const UIColor&) = default;
};
