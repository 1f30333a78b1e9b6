/*
 * Delivers a tap on a bar button to its target, through the action registered for the target's
 * class and the selector, and then to its trigger.
 */
#include "platform/controllers/UIBarButtonItem.h"

DF_REGISTER_CLASS(UIBarButtonItem, NSObject);

std::optional<std::string> UIBarButtonItem::effectiveAccessibilityLabel() const {
    if (title_ && !title_->empty()) {
        return title_;
    }
    return accessibilityLabel_;
}

void UIBarButtonItem::setTargetAction(const std::shared_ptr<NSObject>& target,
                                      std::string selector) {
    target_ = target;
    selector_ = std::move(selector);
}

void UIBarButtonItem::performTap() {
    if (!enabled_) {
        return;
    }
    auto self = sharedAs<UIBarButtonItem>();
    // The target is held weakly; if it is gone, or no such action is registered, the trigger still
    // runs.
    if (auto target = target_.lock(); target && !selector_.empty()) {
        if (auto action = ClassRegistry::shared().action(target->className(), selector_)) {
            (*action)(*target, self);
        }
    }
    if (trigger_) {
        trigger_(self);
    }
}
