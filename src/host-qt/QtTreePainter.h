#pragma once

#include "host-qt/ImageCache.h"
#include "host-qt/TextCache.h"
#include "host/TreePainter.h"

#include <QPainter>

// The view tree painted with a QPainter: the shared tree walk and looks on a QtCanvas, with the
// bitmaps and texts it keeps between frames.
class QtTreePainter {
  public:
    // See TreePainter::paint; the surface is the painter's whole device.
    void paint(QPainter& painter, double now, bool fieldOverlayShown, bool onlyTimeMoved = false);

    const LayerCache& layers() const { return tree_.layers(); }

  private:
    TreePainter tree_;
    ImageCache images_;
    TextCache texts_;
};
