#pragma once

#include "platform/UIColor.h"
#include "platform/graphics/UIImage.h"

// The image's shape in one colour: same size and scale, the colour wherever the image has
// coverage, with the image's alpha. Null if no drawing context can be had for its size.
std::shared_ptr<UIImage> imageWithColor(const UIImage& image, const UIColor& color);
