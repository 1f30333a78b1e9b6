#include "host-qt/TreePainter.h"

#include "host-qt/ViewLooks.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"

#include <QTransform>
#include <algorithm>

namespace {
// Rotates (or otherwise transforms) about the view's centre, as a layer with its anchor in the
// middle does.
void applyLayerTransform(QPainter& painter, const UIView& view, double now) {
    const CATransform3D t = view.layer().presentationTransform(now);
    if (CATransform3DIsIdentity(t)) {
        return;
    }
    const CGPoint centre{view.bounds().width() / 2, view.bounds().height() / 2};
    painter.translate(centre.x, centre.y);
    painter.setTransform(
        QTransform(t.at(0, 0), t.at(0, 1), t.at(1, 0), t.at(1, 1), t.at(3, 0), t.at(3, 1)), true);
    painter.translate(-centre.x, -centre.y);
}

// Starts fast, settles gently, as a phone's push does.
double easeOut(double fraction) {
    const double f = std::clamp(fraction, 0.0, 1.0);
    return 1 - (1 - f) * (1 - f) * (1 - f);
}
} // namespace

void TreePainter::paint(QPainter& painter, double now, bool fieldOverlayShown) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    PaintContext ctx{painter, now, images_, fieldOverlayShown};
    const auto app = UIApplication::sharedApplication();
    // Copy: a window list that changes while painting must not pull the vector away.
    const auto windows = app->windows();
    for (const auto& window : windows) {
        paintView(ctx, *window);
        if (window == app->mainWindow()) {
            paintStatusBar(ctx, window->bounds().width());
        }
    }
    images_.prune();
}

void TreePainter::paintView(PaintContext& ctx, UIView& view) {
    if (view.isHidden() || view.alpha() < 0.01) {
        return;
    }
    QPainter& p = ctx.painter;
    p.save();
    p.translate(view.frame().minX(), view.frame().minY());
    applyLayerTransform(p, view, ctx.now);
    p.setOpacity(p.opacity() * std::clamp(view.alpha(), 0.0, 1.0));

    const ViewLook* look = lookForKind(view.kind());
    if (!look || !look->ownBackground) {
        fillBackground(ctx, view);
    }
    if (look && look->content) {
        look->content(ctx, view);
    }
    if (!view.subviews().empty()) {
        p.save();
        if (view.clipsToBounds()) {
            p.setClipRect(boundsRect(view), Qt::IntersectClip);
        }
        p.translate(-view.bounds().minX(), -view.bounds().minY());
        paintSubviews(ctx, view);
        p.restore();
    }
    if (look && look->overlay) {
        look->overlay(ctx, view);
    }
    p.restore();
}

void TreePainter::paintSubviews(PaintContext& ctx, UIView& view) {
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

// The platform has already swapped the screens; the old one is drawn from the transition's
// record while the new one slides in over it (push) or the old one slides off (pop).
void TreePainter::paintSlide(PaintContext& ctx, UINavigationController& nav, UIView& to) {
    const auto& transition = *nav.transition();
    const double width = nav.view()->bounds().width();
    const double e =
        easeOut((ctx.now - transition.beginTime) / UINavigationController::kTransitionDuration);
    const auto from = transition.from.lock();
    auto shifted = [&](UIView& view, double dx) {
        ctx.painter.save();
        ctx.painter.translate(dx, 0);
        paintView(ctx, view);
        ctx.painter.restore();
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
