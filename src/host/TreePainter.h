#pragma once

#include "host/LayerCache.h"
#include "host/ViewLooks.h"

class UIView;
class UINavigationBar;
class UINavigationController;

// Paints the application's windows on a canvas, bottom to top, the way they are at one media
// time (white where they leave anything uncovered): every visible view with its layer's
// presentation transform, its clip and the look of its class; navigation pushes and pops slide
// while they run, and their bars cross-fade the titles and buttons; a device preview's status
// bar lies over the main window.
class TreePainter {
  public:
    // A device preview paints its status bar; on a phone the phone's own shows over the app.
    enum class StatusBar { Painted, Device };
    // The looks are kept by reference: they outlive the painter.
    explicit TreePainter(StatusBar statusBar = StatusBar::Painted,
                         const LookRegistry& looks = standardLooks())
        : statusBar_(statusBar), looks_(looks) {}
    explicit TreePainter(StatusBar statusBar, const LookRegistry&& looks) = delete;

    // `surface`: the canvas's extent in its current points. `fieldOverlayShown`: a live text
    // input covers the focused text field, so its text is not painted twice. `onlyTimeMoved`:
    // nothing but the clock changed since the last frame, so the pictures of animated views can
    // be drawn again as they are.
    void paint(Canvas& canvas, CGSize surface, double now, bool fieldOverlayShown,
               bool onlyTimeMoved = false);

    const LayerCache& layers() const { return layers_; }

    static constexpr const char* kStateLeftSaved =
        "a frame or a picture ends with a canvas state saved in it still saved";

  private:
    void paintView(PaintContext& ctx, UIView& view);
    void paintContents(PaintContext& ctx, UIView& view);
    void paintLayer(PaintContext& ctx, UIView& view);
    void paintSubviews(PaintContext& ctx, UIView& view);
    void paintSlide(PaintContext& ctx, UINavigationController& nav, UIView& to);
    void paintBarCrossFade(PaintContext& ctx, UINavigationBar& bar);

    StatusBar statusBar_;
    const LookRegistry& looks_;
    LayerCache layers_;
};
