#include "platform/animation/UIMotion.h"

#include <algorithm>
#include <vector>

namespace {
// Never destroyed: motions still alive at exit leave it as they go.
std::vector<UIMotion*>& running() {
    static auto* motions = new std::vector<UIMotion*>();
    return *motions;
}
} // namespace

UIMotion::~UIMotion() {
    stopMoving();
}

void UIMotion::startMoving() {
    if (std::find(running().begin(), running().end(), this) == running().end()) {
        running().push_back(this);
    }
}

void UIMotion::stopMoving() {
    std::erase(running(), this);
}

bool UIMotion::anyRunning() {
    return !running().empty();
}

void UIMotion::stepAllTo(double now) {
    // Copy: a step may start or stop other motions (a value change that an app answers).
    for (UIMotion* motion : std::vector(running())) {
        if (std::find(running().begin(), running().end(), motion) != running().end() &&
            !motion->stepTo(now)) {
            motion->stopMoving();
        }
    }
}
