#include "host-qt/FrameClock.h"

#include "platform/animation/CALayer.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"

FrameClock::FrameClock(std::function<void()> requestFrame) {
    elapsed_.start();
    timer_.setInterval(kFrameIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(requestFrame));
}

double FrameClock::advance() {
    const double now = static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    CASetCurrentMediaTime(now);
    UIMotion::stepAllTo(now);
    return now;
}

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

bool FrameClock::somethingMoves(double now) {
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

void FrameClock::sync() {
    if (somethingMoves(CACurrentMediaTime())) {
        if (!timer_.isActive()) {
            timer_.start();
        }
    } else {
        timer_.stop();
    }
}
