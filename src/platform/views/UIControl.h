#pragma once

#include "platform/views/UIView.h"

#include <functional>

enum UIControlEvents : unsigned {
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventValueChanged = 1 << 12,
    UIControlEventEditingDidBegin = 1 << 16,
    UIControlEventEditingChanged = 1 << 17,
    UIControlEventEditingDidEnd = 1 << 18,
};

enum UIControlState : unsigned {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};

class UIControl : public UIView {
  public:
    using UIView::UIView;
    using Handler = std::function<void(const std::shared_ptr<UIControl>& sender)>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    unsigned state() const;

    // Target-action by selector, as the interface file wires it; the target is not owned.
    void addTargetActionForControlEvents(const std::shared_ptr<NSObject>& target,
                                         std::string selector, unsigned events);
    // Code-installed handler.
    void addHandlerForControlEvents(Handler handler, unsigned events);
    void sendActionsForControlEvents(unsigned events);
    bool hasActionsForControlEvents(unsigned events) const;

    // Touch tracking, driven by the window's input routing. Points are in the receiver's space.
    virtual void beginTracking(CGPoint point);
    virtual void continueTracking(CGPoint point);
    virtual void endTracking(CGPoint point);
    virtual void cancelTracking();
    // Controls that follow a drag (a slider) keep the touch instead of letting it scroll.
    virtual bool tracksDrags() const { return false; }

  private:
    struct Target {
        std::weak_ptr<NSObject> object;
        std::string selector;
        Handler handler;
        unsigned events;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};
