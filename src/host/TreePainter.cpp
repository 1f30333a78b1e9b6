#include "host/TreePainter.h"

#include "host/PixelRegion.h"
#include "platform/Invariant.h"
#include "platform/animation/ScrollPhysics.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UINavigationController.h"

#include <algorithm>
#include <cmath>

namespace {
// Rotates (or otherwise transforms) about the view's centre, as a layer with its anchor in the
// middle does.
void applyLayerTransform(Canvas& canvas, const UIView& view, double now) {
    const CATransform3D t = view.layer().presentationTransform(now);
    if (CATransform3DIsIdentity(t)) {
        return;
    }
    const CGPoint centre{view.bounds().width() / 2, view.bounds().height() / 2};
    canvas.translate(centre.x, centre.y);
    canvas.concat({t.at(0, 0), t.at(0, 1), t.at(1, 0), t.at(1, 1), t.at(3, 0), t.at(3, 1)});
    canvas.translate(-centre.x, -centre.y);
}

// A clip under a rotation is a mask, costly each frame; it is skipped when nothing inside
// could reach past the edges anyway.
bool needsClip(const UIView& view, double now) {
    if (!view.clipsToBounds()) {
        return false;
    }
    const CGRect b = view.bounds();
    for (const auto& sub : view.subviews()) {
        const CGRect f = sub->frame();
        if (sub->isHidden()) {
            continue;
        }
        if (f.minX() < b.minX() || f.minY() < b.minY() || f.maxX() > b.maxX() ||
            f.maxY() > b.maxY() ||
            !CATransform3DIsIdentity(sub->layer().presentationTransform(now)) ||
            (!sub->clipsToBounds() && !sub->subviews().empty())) {
            return true;
        }
    }
    return false;
}

// Opaque subviews (shown, untransformed, filling their frames with a solid colour) that
// together cover the whole view: its own background would be painted over, so it is skipped.
bool coveredBySubviews(const UIView& view, double now, const LookRegistry& looks) {
    const CGRect b = view.bounds();
    PixelRegion uncovered(static_cast<int>(std::ceil(b.width())),
                          static_cast<int>(std::ceil(b.height())));
    for (const auto& sub : view.subviews()) {
        const auto& colour = sub->backgroundColor();
        if (sub->isHidden() || sub->alpha() < 1 || !colour || colour->alpha < 1 ||
            looks.find(*sub).ownBackground ||
            !CATransform3DIsIdentity(sub->layer().presentationTransform(now))) {
            continue;
        }
        const CGRect f = sub->frame();
        const int left = static_cast<int>(std::ceil(f.minX() - b.minX()));
        const int top = static_cast<int>(std::ceil(f.minY() - b.minY()));
        const int right = static_cast<int>(std::floor(f.maxX() - b.minX()));
        const int bottom = static_cast<int>(std::floor(f.maxY() - b.minY()));
        uncovered.subtract(left, top, right, bottom);
    }
    return uncovered.isEmpty();
}

bool anyDescendantAnimates(const UIView& view) {
    for (const auto& sub : view.subviews()) {
        if (sub->layer().hasAnimations() || anyDescendantAnimates(*sub)) {
            return true;
        }
    }
    return false;
}

// An animated view that keeps its drawing inside its bounds, with nothing moving inside it, is
// drawn from a picture: per frame one transformed image instead of its whole subtree.
bool drawnAsLayer(const UIView& view) {
    return view.layer().hasAnimations() && view.clipsToBounds() && !anyDescendantAnimates(view);
}

// What a look saved and never restored is caught where its view ends (by the view's own
// CanvasState) or, outside any view, where the frame or the picture ends.
void checkAllRestored(const Canvas& canvas, int savedBefore) {
    if (canvas.savedStates() != savedBefore) {
        DF_MISUSE(TreePainter::kStateLeftSaved);
    }
}

// Rounded, so that a rotation (cos² + sin² off by an ulp) does not count as another scale.
double deviceScale(const Canvas& canvas) {
    const Affine t = canvas.deviceTransform();
    return std::round(std::hypot(t.a, t.b) * 1024) / 1024;
}
} // namespace

void TreePainter::paint(Canvas& canvas, CGSize surface, double now, bool fieldOverlayShown,
                        bool onlyTimeMoved) {
    if (!onlyTimeMoved) {
        layers_.clear();
    }
    const int savedBefore = canvas.savedStates();
    const auto app = UIApplication::sharedApplication();
    const auto focused = app->focusedControl();
    PaintContext ctx{canvas, now, fieldOverlayShown, focused.get()};
    // Copy: a window list that changes while painting must not pull the vector away.
    const auto windows = app->windows();
    const std::shared_ptr<UIWindow> bottom = windows.empty() ? nullptr : windows.front();
    const bool bottomIsOpaque =
        bottom && ((bottom->backgroundColor() && bottom->backgroundColor()->alpha >= 1) ||
                   coveredBySubviews(*bottom, now, looks_));
    if (!bottomIsOpaque) {
        canvas.fillRect(CGRectMake(0, 0, surface.width, surface.height), UIColor::whiteColor());
    }
    for (const auto& window : windows) {
        paintView(ctx, *window);
        if (window == app->mainWindow() && statusBar_ == StatusBar::Painted) {
            paintStatusBar(ctx, window->bounds().width());
        }
    }
    checkAllRestored(canvas, savedBefore);
    canvas.endFrame();
    layers_.endFrame();
}

void TreePainter::paintView(PaintContext& ctx, UIView& view) {
    if (view.isHidden() || view.alpha() < 0.01) {
        return;
    }
    Canvas& canvas = ctx.canvas;
    const CanvasState state(canvas);
    canvas.translate(view.frame().minX(), view.frame().minY());
    applyLayerTransform(canvas, view, ctx.now);
    canvas.multiplyOpacity(std::clamp(view.alpha(), 0.0, 1.0));
    if (drawnAsLayer(view)) {
        paintLayer(ctx, view);
    } else {
        paintContents(ctx, view);
    }
}

// The view in its own coordinates: background, look, subviews (clipped if need be), overlay.
void TreePainter::paintContents(PaintContext& ctx, UIView& view) {
    Canvas& canvas = ctx.canvas;
    const Look& look = looks_.find(view);
    const auto& colour = view.backgroundColor();
    if (!look.ownBackground && colour && colour->alpha > 0 &&
        !coveredBySubviews(view, ctx.now, looks_)) {
        fillBackground(ctx, view);
    }
    look.content(ctx, view);
    if (!view.subviews().empty()) {
        const CanvasState state(canvas);
        if (needsClip(view, ctx.now)) {
            canvas.clipRect(boundsRect(view));
        }
        canvas.translate(-view.bounds().minX(), -view.bounds().minY());
        paintSubviews(ctx, view);
    }
    look.overlay(ctx, view);
    if (&view == ctx.focused) {
        drawFocusRing(ctx, view);
    }
}

void TreePainter::paintLayer(PaintContext& ctx, UIView& view) {
    const double scale = deviceScale(ctx.canvas);
    const CGRect place = LayerCache::pictureRect(view, scale);
    const CanvasPicture* picture = layers_.find(view, scale);
    if (!picture) {
        CanvasPicture& made = layers_.make(view, scale, ctx.canvas);
        {
            const auto inside = ctx.canvas.paintInto(made);
            inside->translate(-place.minX(), -place.minY());
            PaintContext layerCtx{*inside, ctx.now, ctx.fieldOverlayShown, ctx.focused};
            paintContents(layerCtx, view);
            checkAllRestored(*inside, 0);
        }
        picture = &made;
    }
    ctx.canvas.drawPicture(place, *picture);
}

void TreePainter::paintSubviews(PaintContext& ctx, UIView& view) {
    if (auto* bar = dynamic_cast<UINavigationBar*>(&view); bar && bar->itemChange()) {
        auto* container = bar->superview();
        auto nav =
            container
                ? std::dynamic_pointer_cast<UINavigationController>(container->viewController())
                : nullptr;
        if (nav && nav->isTransitioning(ctx.now)) {
            paintBarCrossFade(ctx, *bar);
            return;
        }
    }
    auto nav = std::dynamic_pointer_cast<UINavigationController>(view.viewController());
    const bool sliding = nav && nav->isTransitioning(ctx.now);
    const auto slidingTo = sliding ? nav->transition()->to.lock() : nullptr;
    // Copy: a look never edits the tree, but the list must outlive this walk regardless.
    const auto subviews = view.subviews();
    for (const auto& sub : subviews) {
        if (view.clipsToBounds() && !sub->frame().intersects(view.bounds())) {
            continue; // scrolled out of sight
        }
        if (sub == slidingTo) {
            paintSlide(ctx, *nav, *sub);
        } else {
            paintView(ctx, *sub);
        }
    }
}

// The new item's titles and buttons fade in from the side the screen comes from; the old
// item's, as the bar kept them, fade out towards the other side.
void TreePainter::paintBarCrossFade(PaintContext& ctx, UINavigationBar& bar) {
    const auto& change = *bar.itemChange();
    const double e = ScrollPhysics::easeOut((ctx.now - change.beginTime) /
                                            UINavigationController::kTransitionDuration);
    const double shift = bar.bounds().width() / 3 * (change.push ? 1 : -1);
    auto faded = [&](UIView& view, double opacity, double dx) {
        const CanvasState state(ctx.canvas);
        ctx.canvas.multiplyOpacity(opacity);
        ctx.canvas.translate(dx, 0);
        paintView(ctx, view);
    };
    for (const auto& view : change.leaving) {
        faded(*view, 1 - e, -shift * e);
    }
    const auto subviews = bar.subviews();
    for (const auto& sub : subviews) {
        faded(*sub, e, shift * (1 - e));
    }
}

// The platform has already swapped the screens; the old one is drawn from the transition's
// record while the new one slides in over it (push) or the old one slides off (pop).
void TreePainter::paintSlide(PaintContext& ctx, UINavigationController& nav, UIView& to) {
    const auto& transition = *nav.transition();
    const double width = nav.view()->bounds().width();
    const double e = ScrollPhysics::easeOut((ctx.now - transition.beginTime) /
                                            UINavigationController::kTransitionDuration);
    const auto from = transition.from.lock();
    auto shifted = [&](UIView& view, double dx) {
        const CanvasState state(ctx.canvas);
        ctx.canvas.translate(dx, 0);
        paintView(ctx, view);
    };
    if (transition.push) {
        if (from) {
            shifted(*from, -0.3 * width * e);
        }
        shifted(to, width * (1 - e));
    } else {
        shifted(to, -0.3 * width * (1 - e));
        if (from) {
            shifted(*from, width * e);
        }
    }
}
