#pragma once

#include "host/Canvas.h"

#include <memory>

// A canvas that draws nothing, for tests that record some of what a painter asks of a back end:
// they override just those calls. A picture is painted into by a fresh canvas of the same kind.
template <class Self> class QuietCanvas : public Canvas {
  public:
    void translate(double, double) override {}
    void concat(const Affine&) override {}
    void multiplyOpacity(double) override {}
    void clipRect(const CGRect&) override {}
    Affine deviceTransform() const override { return {}; }
    void fillRect(const CGRect&, const UIColor&) override {}
    void drawRect(const CGRect&, const ShapePaint&) override {}
    void drawRoundedRect(const CGRect&, double, const ShapePaint&) override {}
    void drawEllipse(CGPoint, double, double, const ShapePaint&) override {}
    void drawLine(CGPoint, CGPoint, const Stroke&) override {}
    void drawPolyline(const std::vector<CGPoint>&, const Stroke&) override {}
    void drawImage(const CGRect&, const std::shared_ptr<const CGImage>&, const CGRect&,
                   const std::optional<UIColor>&) override {}
    CGSize textSize(const TextRun& run) override { return {run.width, run.font.size}; }
    void drawText(CGPoint, const TextRun&, const UIColor&) override {}
    std::unique_ptr<CanvasPicture> makePicture(int, int, double) override {
        return std::make_unique<CanvasPicture>();
    }
    std::unique_ptr<Canvas> paintInto(CanvasPicture&) override { return std::make_unique<Self>(); }
    void drawPicture(const CGRect&, const CanvasPicture&) override {}

  protected:
    void save() override {}
    void restore() override {}
};
