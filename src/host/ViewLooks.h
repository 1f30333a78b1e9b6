#pragma once

#include "host/Canvas.h"
#include "host/LookRegistry.h"
#include "platform/UIColor.h"
#include "platform/views/UIView.h"

#include <optional>
#include <string>

class UIImage;

// What a look draws with: the canvas (in the view's own coordinates), the media time of the
// frame, whether a live text input shows the focused field, and the control that holds the
// keyboard focus (ringed).
struct PaintContext {
    Canvas& canvas;
    double now;
    bool fieldOverlayShown;
    const UIView* focused = nullptr;
};

// The looks the hosts draw with, one for each of the platform's view classes.
const LookRegistry& standardLooks();

// Each file of looks adds its classes'.
void addControlLooks(LookRegistry& looks);
void addTableLooks(LookRegistry& looks);
void addBarLooks(LookRegistry& looks);
void addAlertLooks(LookRegistry& looks);
void addPickerLooks(LookRegistry& looks);

// The status bar over the top of the main window, in the application's status bar style.
void paintStatusBar(PaintContext& ctx, double width);

// Drawing helpers shared by the looks.
// A colour from 8-bit channels.
UIColor rgb(int red, int green, int blue, int alpha = 255);
CGRect boundsRect(const UIView& view);
// The rectangle with its edges moved: left and top by the first two, right and bottom by the
// last two.
CGRect adjusted(const CGRect& rect, double left, double top, double right, double bottom);
// The overlap of two rectangles; empty when they do not overlap.
CGRect overlap(const CGRect& a, const CGRect& b);
void fillBackground(PaintContext& ctx, const UIView& view);
// The run that lays out the text in the rect: only the start of the text that could show there
// (a glyph is at least a tenth of an em wide, a line at least an em high), with "…" after it
// when the rest is cut, so a text of a hundred megabytes costs what a screenful costs.
TextRun visibleTextRun(std::string_view text, FontSpec font, const CGRect& rect, long lines,
                       NSTextAlignment alignment);
// One line elided at the end, or wrapped when lines is not 1; vertically centred. A secret text
// (see TextRun) leaves no copy behind.
void drawText(PaintContext& ctx, const CGRect& rect, const std::string& text, FontSpec font,
              const UIColor& color, NSTextAlignment alignment, long lines = 1, bool secret = false);
// Part of an image (in its pixels) into a rect, in its own colours or as a shape in the tint.
void drawImage(PaintContext& ctx, const CGRect& target, const UIImage& image, const CGRect& source,
               const std::optional<UIColor>& tint);
// A whole image at its point size centred in rect (shrunk to fit).
void drawImageCentred(PaintContext& ctx, const CGRect& rect, const UIImage& image,
                      const std::optional<UIColor>& tint);
// The colour an image is drawn in on a control: none (its own colours) when it is always
// original, the tint when it is a template, and for automatic mode the tint on system controls.
std::optional<UIColor> imageTint(const UIImage& image, bool systemControl, const UIColor& tint);
// Where a text field shows its text, in its own coordinates: inset from its rounded edge, and
// past the magnifier in a search bar. The live text input puts its text there too.
CGRect textFieldTextRect(const UIView& field);
UIColor placeholderColor();
// The ring around the control that keys reach, just outside its bounds.
void drawFocusRing(PaintContext& ctx, const UIView& view);
// A thin chevron pointing right (">") or left ("<") centred at the point.
void drawChevron(Canvas& canvas, CGPoint centre, double height, bool right, const UIColor& color,
                 double width = 2);
// A size scaled to fit inside (or, expanding, to cover) the bounds, keeping its proportions.
CGSize scaledToFit(CGSize size, CGSize bounds, bool expanding = false);
