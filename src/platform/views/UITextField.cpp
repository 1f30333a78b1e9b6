#include "platform/views/UITextField.h"

#include "platform/ClassRegistry.h"
#include "platform/text/NSString.h"

DF_REGISTER_CLASS(UITextField, UIControl);

void UITextField::setText(std::string text) {
    text_ = sanitizeUtf8(text);
    selection_ = {utf16Length(text_), 0};
}

void UITextField::setSelectedRange(NSRange range) {
    selection_ = clampedRange(text_, range);
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    auto d = delegate();
    if (!canBecomeFirstResponder() || (d && !d->textFieldShouldBeginEditing(*this))) {
        return false;
    }
    if (!takeFocus()) {
        return false;
    }
    editing_ = true;
    selection_ = {utf16Length(text_), 0};
    if (d) {
        d->textFieldDidBeginEditing(*this);
    }
    sendActionsForControlEvents(UIControlEventEditingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) {
        return false;
    }
    forceResignFirstResponder();
    return true;
}

void UITextField::forceResignFirstResponder() {
    if (!isFirstResponder()) {
        return;
    }
    dropFocus();
    editing_ = false;
    if (auto d = delegate()) {
        d->textFieldDidEndEditing(*this);
    }
    sendActionsForControlEvents(UIControlEventEditingDidEnd);
}

bool UITextField::replaceRange(NSRange range, const std::string& replacement) {
    const NSRange whole = clampedRange(text_, range);
    const std::string clean = sanitizeUtf8(replacement);
    if (auto d = delegate();
        d && !d->textFieldShouldChangeCharactersInRangeReplacementString(*this, whole, clean)) {
        return false;
    }
    text_ = stringByReplacingCharactersInRange(text_, whole, clean);
    selection_ = clampedRange(text_, {whole.location + utf16Length(clean), 0});
    sendActionsForControlEvents(UIControlEventEditingChanged);
    return true;
}

bool UITextField::insertText(const std::string& text) {
    return replaceRange(selection_, text);
}

bool UITextField::deleteBackward() {
    if (selection_.length > 0) {
        return replaceRange(selection_, "");
    }
    if (selection_.location == 0) {
        return false;
    }
    // Widening to whole characters takes a surrogate pair as one.
    return replaceRange(clampedRange(text_, {selection_.location - 1, 1}), "");
}

void UITextField::returnKey() {
    if (auto d = delegate()) {
        d->textFieldShouldReturn(*this);
    }
}

void UITextField::endTracking(CGPoint point) {
    UIControl::endTracking(point);
    if (pointInside(point)) {
        becomeFirstResponder();
    }
}

std::optional<std::string> UITextField::effectiveAccessibilityLabel() const {
    if (auto label = UIView::effectiveAccessibilityLabel()) {
        return label;
    }
    return placeholder_;
}
