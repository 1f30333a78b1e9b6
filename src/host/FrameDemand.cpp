#include "host/FrameDemand.h"

#include "platform/animation/CALayer.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"

namespace {
// Jiggling tiles on a tab that is not shown keep their animations, but nothing moves on screen.
bool animatesOnScreen(const UIView& view) {
    if (view.isHidden() || view.alpha() < 0.01) {
        return false;
    }
    if (view.layer().hasAnimations()) {
        return true;
    }
    for (const auto& sub : view.subviews()) {
        if (animatesOnScreen(*sub)) {
            return true;
        }
    }
    return false;
}
} // namespace

bool somethingMovesOnScreen(double now) {
    if (UINavigationController::anyTransitionRunning(now) || UIMotion::anyRunning()) {
        return true;
    }
    if (!CALayer::anyLayerAnimating()) {
        return false;
    }
    for (const auto& window : UIApplication::sharedApplication()->windows()) {
        if (animatesOnScreen(*window)) {
            return true;
        }
    }
    return false;
}
