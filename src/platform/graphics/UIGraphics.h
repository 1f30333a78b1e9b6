#pragma once

#include "platform/Geometry.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/UIImage.h"

// Image contexts form a stack; the innermost open one is current. Every Begin needs its End,
// also when the context could not be made (too large, empty, or a bad scale): then there is
// no current context until that End. A scale of 0 means 1.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, double scale);
CGContext* UIGraphicsGetCurrentContext();
// What the current context holds, at its scale; null without a current context.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();
