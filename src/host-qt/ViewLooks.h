#pragma once

#include "platform/UIColor.h"
#include "platform/text/TextMeasurement.h"
#include "platform/views/UIView.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <map>
#include <string>

class ImageCache;
class TextCache;
class UIImage;

// What a look draws with: the painter (in the view's own coordinates), the media time of the
// frame, the images and texts kept between frames, and whether a live line edit shows the
// focused field.
struct PaintContext {
    QPainter& painter;
    double now;
    ImageCache& images;
    TextCache& texts;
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
void addPickerLooks(LookTable& table);

// The status bar over the top of the main window, in the application's status bar style.
void paintStatusBar(PaintContext& ctx, double width);

// Drawing helpers shared by the looks.
QColor toQColor(const UIColor& color);
QFont systemFont(double size, bool bold = false);
// The width of one line in the system font, as drawText sets it: the platform's text measure.
CGFloat measuredTextWidth(std::string_view text, FontSpec font);
QRectF boundsRect(const UIView& view);
void fillBackground(PaintContext& ctx, const UIView& view);
// One line elided at the end, or wrapped when lines is not 1; vertically centred.
void drawText(PaintContext& ctx, const QRectF& rect, const std::string& text, const QFont& font,
              const QColor& color, NSTextAlignment alignment, long lines = 1);
// A ready image into a rect. The raster engine hands any image draw taller than about 96
// device rows to its thread pool in 64-row pieces; for the many small draws of a frame that
// costs more than it gains, and on a busy machine the frame waits for the pool. So a tall image
// is drawn in bands of 64 device rows, each one piece on this thread.
void blitImage(QPainter& painter, const QRectF& target, const QImage& image);
// Part of an image (in its pixels) into a rect, in its own colours or as a shape in the tint.
void drawImage(PaintContext& ctx, const QRectF& target, const UIImage& image, const QRectF& source,
               const std::optional<UIColor>& tint);
// A whole image at its point size centred in rect (shrunk to fit).
void drawImageCentred(PaintContext& ctx, const QRectF& rect, const UIImage& image,
                      const std::optional<UIColor>& tint);
// The colour an image is drawn in on a control: none (its own colours) when it is always
// original, the tint when it is a template, and for automatic mode the tint on system controls.
std::optional<UIColor> imageTint(const UIImage& image, bool systemControl, const UIColor& tint);
// Where a text field shows its text, in its own coordinates: inset from its rounded edge, and
// past the magnifier in a search bar. The live line edit puts its text there too.
QRectF textFieldTextRect(const UIView& field);
QColor placeholderColor();
// A thin chevron pointing right (">") or left ("<") centred at the point.
void drawChevron(QPainter& painter, QPointF centre, double height, bool right, const QColor& color,
                 double width = 2);
