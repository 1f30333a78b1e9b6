#pragma once

#include "host/Canvas.h"
#include "host/TextLayout.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class CGImage;

// What the canvas back end keeps between frames: bitmaps uploaded to the page once (and their
// tinted copies), texts measured and laid out once, the fonts' line metrics.
class Canvas2DStore {
  public:
    static constexpr long kUnusedFramesKept = 300;

    // The page's id of the bitmap as it shows (tinted when asked); 0 when it has no pixels.
    int image(const std::shared_ptr<const CGImage>& bitmap, const std::optional<UIColor>& tint);
    const LaidText& laidOut(const TextRun& run);
    // One line's width in the font, as the canvas sets it.
    double width(std::string_view text, FontSpec font);
    // The font's ascent and its line's height.
    std::pair<double, double> lineMetrics(FontSpec font);
    // Forgets bitmaps that are freed, and what was not used for long.
    void endFrame();

  private:
    struct Image {
        std::weak_ptr<const CGImage> bitmap;
        int id = 0;
        long lastUsed = 0;
    };
    using ImageKey = std::pair<const CGImage*, uint32_t>; // the tint as RGBA, 0 for none
    using TextKey = std::tuple<std::string, int, bool, long, bool>;
    struct Laid {
        LaidText text;
        long lastUsed = 0;
    };
    std::map<ImageKey, Image> images_;
    std::map<TextKey, Laid> texts_;
    // A secret's layouts, for the frame only (see TextRun). A deque keeps them in place.
    std::deque<LaidText> secrets_;
    std::map<std::pair<int, bool>, std::pair<double, double>> metrics_;
    int nextImage_ = 1;
    long frame_ = 0;
};

// The canvas on a browser's canvas 2D context: the screen's (context 0) or a picture's. Drawing
// state is mirrored here, so the device transform needs no call into the page.
class Canvas2D : public Canvas {
  public:
    // The screen's context, cleared for a frame of so many device pixels, at so many device
    // pixels per point.
    static std::unique_ptr<Canvas2D> screen(Canvas2DStore& store, int width, int height,
                                            double scale);
    ~Canvas2D() override;

    void translate(double dx, double dy) override;
    void concat(const Affine& t) override;
    void multiplyOpacity(double factor) override;
    void clipRect(const CGRect& rect) override;
    Affine deviceTransform() const override { return state_.back().transform; }

    void fillRect(const CGRect& rect, const UIColor& color) override;
    void drawRect(const CGRect& rect, const ShapePaint& paint) override;
    void drawRoundedRect(const CGRect& rect, double radius, const ShapePaint& paint) override;
    void drawEllipse(CGPoint centre, double rx, double ry, const ShapePaint& paint) override;
    void drawLine(CGPoint from, CGPoint to, const Stroke& stroke) override;
    void drawPolyline(const std::vector<CGPoint>& points, const Stroke& stroke) override;

    void drawImage(const CGRect& target, const std::shared_ptr<const CGImage>& image,
                   const CGRect& source, const std::optional<UIColor>& tint) override;

    CGSize textSize(const TextRun& run) override;
    void drawText(CGPoint topLeft, const TextRun& run, const UIColor& color) override;

    std::unique_ptr<CanvasPicture> makePicture(int width, int height, double scale) override;
    std::unique_ptr<Canvas> paintInto(CanvasPicture& picture) override;
    void drawPicture(const CGRect& target, const CanvasPicture& picture) override;

    void endFrame() override { store_.endFrame(); }

  protected:
    void save() override;
    void restore() override;

  private:
    struct State {
        Affine transform;
        double opacity = 1;
    };
    Canvas2D(Canvas2DStore& store, int context, double scale);
    void shape(int kind, const CGRect& rect, double radius, const ShapePaint& paint);

    Canvas2DStore& store_;
    int context_;
    std::vector<State> state_;
};

// Finds the page's canvas; before any drawing or measuring.
void prepareCanvas2D();
// The platform's text measure: the canvas's widths of the system font.
CGFloat canvasTextWidth(std::string_view text, FontSpec font);
