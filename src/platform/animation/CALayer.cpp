/*
 * Keeps a layer's animations in the order their keys were first added, along with a process-wide
 * count of the layers that have any. Each change notes whether the layer had animations before and
 * settles the count afterwards, so anyLayerAnimating never has to visit the layers. An animation
 * that has run out still counts until it is removed.
 */
#include "platform/animation/CALayer.h"

#include "platform/animation/CAMediaTiming.h"

#include <algorithm>

namespace {
long& animatingLayers() {
    static long count = 0;
    return count;
}
} // namespace

CALayer::~CALayer() {
    // Without this a layer that dies while animated would leave the count too high for good.
    if (hasAnimations()) {
        --animatingLayers();
    }
}

void CALayer::updateActiveCount(bool hadAnimations) {
    // Only a step between none and some counts: a second animation on the same layer changes
    // nothing.
    if (hadAnimations != hasAnimations()) {
        animatingLayers() += hasAnimations() ? 1 : -1;
    }
}

void CALayer::addAnimationForKey(const CAKeyframeAnimation& animation, const std::string& key) {
    const bool had = hasAnimations();
    auto copy = animation.copy();
    // Zero stands for unset. The stamp goes on the copy, so the caller's animation stays unstamped
    // and can be added again later.
    if (copy->beginTime() == 0) {
        copy->setBeginTime(CACurrentMediaTime());
    }
    auto it = std::find_if(animations_.begin(), animations_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it != animations_.end()) {
        // Replacing in place keeps the entry's position, which decides who wins in
        // presentationTransform.
        it->second = std::move(copy);
    } else {
        animations_.emplace_back(key, std::move(copy));
    }
    updateActiveCount(had);
}

void CALayer::removeAnimationForKey(const std::string& key) {
    const bool had = hasAnimations();
    std::erase_if(animations_, [&](const auto& entry) { return entry.first == key; });
    updateActiveCount(had);
}

void CALayer::removeAllAnimations() {
    const bool had = hasAnimations();
    animations_.clear();
    updateActiveCount(had);
}

std::shared_ptr<const CAKeyframeAnimation> CALayer::animationForKey(const std::string& key) const {
    for (const auto& [k, a] : animations_) {
        if (k == key) {
            return a;
        }
    }
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_) {
        keys.push_back(entry.first);
    }
    return keys;
}

CATransform3D CALayer::presentationTransform(double t) const {
    CATransform3D shown = transform_;
    for (const auto& entry : animations_) {
        if (entry.second->keyPath() != "transform") {
            continue;
        }
        if (auto v = entry.second->valueAtTime(t)) {
            // Later entries overwrite earlier ones; the transforms are not combined.
            shown = v->CATransform3DValue();
        }
    }
    return shown;
}

bool CALayer::anyLayerAnimating() {
    return animatingLayers() > 0;
}
