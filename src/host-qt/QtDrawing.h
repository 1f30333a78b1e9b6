#pragma once

#include "platform/Geometry.h"
#include "platform/UIColor.h"
#include "platform/text/TextMeasurement.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <string_view>

// The platform's colours, rectangles and fonts as Qt's.
QColor toQColor(const UIColor& color);
QRectF toQRectF(const CGRect& rect);
QFont systemFont(double size, bool bold = false);
// The width of one line in the system font, as the window draws it: the platform's text measure.
CGFloat measuredTextWidth(std::string_view text, FontSpec font);
