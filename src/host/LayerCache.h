#pragma once

#include "host/Canvas.h"
#include "platform/Geometry.h"

#include <map>
#include <memory>

class UIView;

// Pictures of animated views, made once and then drawn with each frame's transform. Between
// two inputs nothing of the platform changes but the layers' transforms, so a frame that only
// moves the clock reuses them; any other frame remakes them.
class LayerCache {
  public:
    // Transparent device pixels around each picture: drawn rotated with smooth sampling, its
    // edges then fade out as antialiased edges would, without a back end's slow antialiased
    // image path.
    static constexpr int kMarginPixels = 1;

    // The picture of the view at this device scale, if this content has one.
    const CanvasPicture* find(const UIView& view, double scale) const;
    // A new, transparent picture of the view's bounds and the margin at this device scale, made
    // by the canvas, to paint into (the bounds start at the margin).
    CanvasPicture& make(const UIView& view, double scale, Canvas& canvas);
    // Where a picture goes, in the view's coordinates: its bounds and the margin.
    static CGRect pictureRect(const UIView& view, double scale);
    // After a frame: forgets the pictures it did not draw.
    void endFrame();
    // The platform may have changed: no picture can be reused.
    void clear() { layers_.clear(); }
    std::size_t size() const { return layers_.size(); }
    // How many pictures were made so far.
    long made() const { return made_; }

  private:
    struct Layer {
        std::weak_ptr<const UIView> view;
        double scale = 0;
        CGSize size;
        std::unique_ptr<CanvasPicture> picture;
        mutable bool used = false;
    };
    std::map<const UIView*, Layer> layers_;
    long made_ = 0;
};
