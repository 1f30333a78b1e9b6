#include "platform/UIColor.h"

#include "platform/graphics/UIGraphics.h"

#include <cmath>

void UIColor::setFill() const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(*this);
    }
}

uint8_t UIColor::toByte(double component) {
    if (!(component > 0)) {
        return 0;
    }
    if (component >= 1) {
        return 255;
    }
    return static_cast<uint8_t>(std::lround(component * 255));
}
