#pragma once

#include "platform/animation/CAKeyframeAnimation.h"
#include "platform/animation/CATransform3D.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A view's layer: its transform and the animations running on it, keyed by name.
class CALayer {
  public:
    CALayer() = default;
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;
    ~CALayer();

    const CATransform3D& transform() const { return transform_; }
    void setTransform(const CATransform3D& t) { transform_ = t; }

    // Adds a copy; one already under the key is replaced. An unset begin time becomes now.
    void addAnimationForKey(const CAKeyframeAnimation& animation, const std::string& key);
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();
    std::shared_ptr<const CAKeyframeAnimation> animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    bool hasAnimations() const { return !animations_.empty(); }

    // The transform as shown at media time t: the model transform unless a running
    // "transform" animation overrides it.
    CATransform3D presentationTransform(double t) const;

    // Whether any layer in the process has an animation: the host runs its frame clock only then.
    static bool anyLayerAnimating();

  private:
    void updateActiveCount(bool hadAnimations);

    CATransform3D transform_;
    std::vector<std::pair<std::string, std::shared_ptr<CAKeyframeAnimation>>> animations_;
};
