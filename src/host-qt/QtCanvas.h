#pragma once

#include "host-qt/ImageCache.h"
#include "host-qt/TextCache.h"
#include "host/Canvas.h"

#include <QPainter>
#include <memory>

// The canvas on a QPainter: shapes and text through the painter, bitmaps scaled once to the
// device pixels they cover (ImageCache), texts laid out once (TextCache), pictures as images.
class QtCanvas : public Canvas {
  public:
    QtCanvas(QPainter& painter, ImageCache& images, TextCache& texts);

    void translate(double dx, double dy) override { painter_.translate(dx, dy); }
    void concat(const Affine& t) override;
    void multiplyOpacity(double factor) override;
    void clipRect(const CGRect& rect) override;
    Affine deviceTransform() const override;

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

    void endFrame() override;

  protected:
    void save() override { painter_.save(); }
    void restore() override { painter_.restore(); }

  private:
    // Paints into an image with the same render hints and caches.
    QtCanvas(QImage& image, QPainter::RenderHints hints, ImageCache& images, TextCache& texts);

    void usePaint(const ShapePaint& paint);
    const LaidOutText& laidOut(const TextRun& run);

    std::unique_ptr<QPainter> own_;
    QPainter& painter_;
    ImageCache& images_;
    TextCache& texts_;
    // A text is measured, then drawn: the second look-up is the last one's.
    TextRun lastRun_;
    const LaidOutText* lastLaid_ = nullptr;
};

// A ready image into a rect. The raster engine hands any image draw taller than about 96
// device rows to its thread pool in 64-row pieces; for the many small draws of a frame that
// costs more than it gains, and on a busy machine the frame waits for the pool. So a tall image
// is drawn in bands of 64 device rows, each one piece on this thread.
void blitImage(QPainter& painter, const QRectF& target, const QImage& image);
