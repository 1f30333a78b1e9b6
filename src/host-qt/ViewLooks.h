#pragma once

#include "platform/UIColor.h"
#include "platform/views/UIView.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <map>
#include <string>

class ImageCache;
class UIImage;

// What a look draws with: the painter (in the view's own coordinates), the media time of the
// frame, the shared image conversions, and whether a live line edit shows the focused field.
struct PaintContext {
    QPainter& painter;
    double now;
    ImageCache& images;
    bool fieldOverlayShown;
};

// How one kind of view draws itself, in its own coordinates. `content` runs under the
// subviews, `overlay` above them; a look that draws its own background says so.
struct ViewLook {
    using Step = void (*)(PaintContext&, UIView&);
    Step content = nullptr;
    Step overlay = nullptr;
    bool ownBackground = false;
};

using LookTable = std::map<std::string, ViewLook, std::less<>>;

// The looks by UIView::kind(); a kind without one draws only its background colour.
const ViewLook* lookForKind(std::string_view kind);

// Each file of looks adds its kinds.
void addControlLooks(LookTable& table);
void addTableLooks(LookTable& table);
void addBarLooks(LookTable& table);
void addAlertLooks(LookTable& table);

// The status bar over the top of the main window, in the application's status bar style.
void paintStatusBar(PaintContext& ctx, double width);

// Drawing helpers shared by the looks.
QColor toQColor(const UIColor& color);
QFont systemFont(double size, bool bold = false);
QRectF boundsRect(const UIView& view);
void fillBackground(PaintContext& ctx, const UIView& view);
// One line elided at the end, or wrapped when lines is not 1; vertically centred.
void drawText(QPainter& painter, const QRectF& rect, const std::string& text, const QFont& font,
              const QColor& color, NSTextAlignment alignment, long lines = 1);
// An image at its point size centred in rect (shrunk to fit), in its own colours or as a
// shape in the tint colour.
void drawImageCentred(PaintContext& ctx, const QRectF& rect, const UIImage& image,
                      const std::optional<UIColor>& tint);
// The colour an image is drawn in on a control: none (its own colours) when it is always
// original, the tint when it is a template, and for automatic mode the tint on system controls.
std::optional<UIColor> imageTint(const UIImage& image, bool systemControl, const UIColor& tint);
// A thin chevron pointing right (">") or left ("<") centred at the point.
void drawChevron(QPainter& painter, QPointF centre, double height, bool right, const QColor& color,
                 double width = 2);
