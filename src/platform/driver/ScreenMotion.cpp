/*
 * Tells whether the screen is still changing by itself, asking the running motions and transitions
 * first and walking the windows' view trees only when some layer animates.
 */
#include "platform/driver/ScreenMotion.h"

#include "platform/animation/CALayer.h"
#include "platform/animation/UIMotion.h"
#include "platform/controllers/UINavigationController.h"

#include <cmath>

namespace {
bool animationWillEnd(const UIView& view, double now) {
    for (const auto& key : view.layer().animationKeys()) {
        const auto animation = view.layer().animationForKey(key);
        // An endless animation has an infinite end, which isfinite rules out; a key that yields no
        // animation gets the end 0, which a positive time has already passed.
        const double end = animation ? animation->beginTime() + animation->activeDuration() : 0;
        if (std::isfinite(end) && now < end) {
            return true;
        }
    }
    for (const auto& sub : view.subviews()) {
        if (!sub->isHidden() && animationWillEnd(*sub, now)) {
            return true;
        }
    }
    return false;
}
} // namespace

bool screenMoves(const UIApplication& app, double now) {
    if (UIMotion::anyRunning() || UINavigationController::anyTransitionRunning(now)) {
        return true;
    }
    if (!CALayer::anyLayerAnimating()) {
        return false;
    }
    for (const auto& window : app.windows()) {
        if (animationWillEnd(*window, now)) {
            return true;
        }
    }
    return false;
}
