/*
 * Keeps the first responder in one weak reference, so having the focus does not keep a responder
 * alive. Taking the focus first asks the present holder to resign and fails if it refuses.
 * Dropping it changes nothing for a responder that does not hold it.
 */
#include "platform/views/UIResponder.h"

#include "platform/ClassRegistry.h"

namespace {
std::weak_ptr<UIResponder>& focus() {
    static std::weak_ptr<UIResponder> current;
    return current;
}
} // namespace

bool UIResponder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) {
        return false;
    }
    return takeFocus();
}

bool UIResponder::resignFirstResponder() {
    forceResignFirstResponder();
    return true;
}

void UIResponder::forceResignFirstResponder() {
    dropFocus();
}

bool UIResponder::isFirstResponder() const {
    return focus().lock().get() == this;
}

std::shared_ptr<UIResponder> UIResponder::currentFirstResponder() {
    return focus().lock();
}

bool UIResponder::takeFocus() {
    if (isFirstResponder()) {
        return true;
    }
    // A holder that has been destroyed locks to null, so there is nobody to ask.
    if (auto previous = focus().lock()) {
        if (!previous->resignFirstResponder()) {
            return false;
        }
    }
    focus() = sharedAs<UIResponder>();
    return true;
}

void UIResponder::dropFocus() {
    if (isFirstResponder()) {
        focus().reset();
    }
}

DF_REGISTER_CLASS(UIResponder, NSObject);
