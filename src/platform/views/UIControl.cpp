/*
 * Holds a control's state flags and its list of actions, and turns touches into events. Tracking
 * calls set the highlight, and a touch that ends inside sends touch-up-inside through
 * sendActionsForControlEvents, which runs the matching entries in the order they were added.
 */
#include "platform/views/UIControl.h"

#include "platform/ClassRegistry.h"

DF_REGISTER_CLASS(UIControl, UIView);

unsigned UIControl::state() const {
    unsigned s = UIControlStateNormal;
    if (highlighted_) {
        s |= UIControlStateHighlighted;
    }
    if (!enabled_) {
        s |= UIControlStateDisabled;
    }
    if (selected_) {
        s |= UIControlStateSelected;
    }
    return s;
}

void UIControl::addTargetActionForControlEvents(const std::shared_ptr<NSObject>& target,
                                                std::string selector, unsigned events) {
    // The object is kept as a weak pointer, and the null handler marks the entry as target-action
    // when events are sent.
    targets_.push_back({target, std::move(selector), nullptr, events});
}

void UIControl::addHandlerForControlEvents(Handler handler, unsigned events) {
    targets_.push_back({{}, {}, std::move(handler), events});
}

void UIControl::sendActionsForControlEvents(unsigned events) {
    // Holding a shared pointer keeps the control alive until the loop is done, even if an action
    // drops its last other owner.
    auto self = sharedAs<UIControl>();
    // Copy: an action may add targets or tear down the screen that holds this control.
    const auto targets = targets_;
    for (const auto& t : targets) {
        // The masks need to share just one bit, and an entry matching several bits still runs once
        // per send.
        if ((t.events & events) == 0) {
            continue;
        }
        if (t.handler) {
            t.handler(self);
            continue;
        }
        auto object = t.object.lock();
        if (!object) {
            continue;
        }
        if (auto action = ClassRegistry::shared().action(object->className(), t.selector)) {
            (*action)(*object, self);
        }
    }
}

bool UIControl::hasActionsForControlEvents(unsigned events) const {
    for (const auto& t : targets_) {
        if (t.events & events) {
            return true;
        }
    }
    return false;
}

void UIControl::beginTracking(CGPoint) {
    highlighted_ = true;
}

void UIControl::continueTracking(CGPoint point) {
    highlighted_ = pointInside(point);
}

// The highlight is cleared before the actions run, so they see the control already released.
void UIControl::endTracking(CGPoint point) {
    highlighted_ = false;
    if (pointInside(point)) {
        sendActionsForControlEvents(UIControlEventTouchUpInside);
    }
}

void UIControl::cancelTracking() {
    highlighted_ = false;
}
