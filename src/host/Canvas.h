#pragma once

#include "platform/Geometry.h"
#include "platform/Invariant.h"
#include "platform/UIColor.h"
#include "platform/text/TextMeasurement.h"
#include "platform/views/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CGImage;

// A line's ends: square caps with bevelled joins, or round caps with round joins.
enum class LineEnds { Square, Round };

struct Stroke {
    UIColor color;
    double width = 1;
    LineEnds ends = LineEnds::Square;
};

// How a shape is drawn: filled, outlined, or both (the fill first, the outline over it).
struct ShapePaint {
    std::optional<UIColor> fill;
    std::optional<Stroke> stroke;
};

// A 2D affine transform, mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// A text as a back end lays it out: one line elided at the end to the width (lines == 1), or
// wrapped to the width; aligned within the width.
struct TextRun {
    std::string text;
    FontSpec font;
    double width = 0;
    long lines = 1;
    NSTextAlignment alignment = NSTextAlignment::Left;
    // What a payment row holds: kept in no cache past the frame, and wiped with what the back
    // end made of it.
    bool secret = false;
};

// A picture a back end keeps between frames (the drawing of an animated view).
class CanvasPicture {
  public:
    virtual ~CanvasPicture() = default;
};

// The drawing surface every host paints the view tree on, in points. Drawing state (transform,
// opacity, clip) is a stack, pushed and popped only by a CanvasState (below), so what a drawing
// changes in a scope is undone when the scope ends. Shapes are antialiased.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void translate(double dx, double dy) = 0;
    // Applies the transform before the current one (points are mapped by it first).
    virtual void concat(const Affine& transform) = 0;
    virtual void multiplyOpacity(double factor) = 0;
    // Intersects the clip with the rectangle, in current coordinates.
    virtual void clipRect(const CGRect& rect) = 0;
    // Points to device pixels, as far as drawn so far.
    virtual Affine deviceTransform() const = 0;

    virtual void fillRect(const CGRect& rect, const UIColor& color) = 0;
    virtual void drawRect(const CGRect& rect, const ShapePaint& paint) = 0;
    virtual void drawRoundedRect(const CGRect& rect, double radius, const ShapePaint& paint) = 0;
    virtual void drawEllipse(CGPoint centre, double rx, double ry, const ShapePaint& paint) = 0;
    virtual void drawLine(CGPoint from, CGPoint to, const Stroke& stroke) = 0;
    virtual void drawPolyline(const std::vector<CGPoint>& points, const Stroke& stroke) = 0;

    // Part of a bitmap (in its pixels) into the target, in its own colours or, with a tint, as a
    // shape in that colour. Bitmaps are known by identity: a back end may keep what it made of
    // one for as long as the bitmap lives.
    virtual void drawImage(const CGRect& target, const std::shared_ptr<const CGImage>& image,
                           const CGRect& source, const std::optional<UIColor>& tint) = 0;

    // The size the text takes, laid out as the run says.
    virtual CGSize textSize(const TextRun& run) = 0;
    // The laid-out text with its top left at the point.
    virtual void drawText(CGPoint topLeft, const TextRun& run, const UIColor& color) = 0;

    // A new transparent picture of so many device pixels at a device scale, a canvas that paints
    // into it (in points, the picture's top left at the origin), and the picture drawn into a
    // rectangle.
    virtual std::unique_ptr<CanvasPicture> makePicture(int width, int height, double scale) = 0;
    virtual std::unique_ptr<Canvas> paintInto(CanvasPicture& picture) = 0;
    virtual void drawPicture(const CGRect& target, const CanvasPicture& picture) = 0;

    // Ends a frame: what the back end kept for bitmaps and texts not used for long goes.
    virtual void endFrame() {}

    // How many states are saved now: the CanvasStates alive on this canvas.
    int savedStates() const { return savedStates_; }

  protected:
    // The back end's push and pop of its drawing state.
    virtual void save() = 0;
    virtual void restore() = 0;

  private:
    friend class CanvasState;
    int savedStates_ = 0;
};

// The canvas's drawing state, saved while this lives and restored when it goes.
class CanvasState {
  public:
    explicit CanvasState(Canvas& canvas) : canvas_(canvas), depth_(++canvas.savedStates_) {
        canvas_.save();
    }
    ~CanvasState() {
        // Saved after this one and still saved is the breach; one taken along already was
        // caught then.
        if (canvas_.savedStates_ > depth_) {
            DF_MISUSE(kRestoredOutOfOrder);
        }
        // States saved after this one and still saved go with it: the canvas is left as it was
        // when this one saved.
        for (; canvas_.savedStates_ >= depth_; --canvas_.savedStates_) {
            canvas_.restore();
        }
    }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

    static constexpr const char* kRestoredOutOfOrder =
        "canvas states are restored in the reverse order of their saving";

  private:
    Canvas& canvas_;
    const int depth_;
};
