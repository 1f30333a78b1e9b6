/*
 * Keeps a field's text, selection and focus in step for both the keyboard and code. Typing and
 * deleting end in replaceRange, which asks the delegate before it touches the text, while setText
 * replaces everything unasked. The text is stored as UTF-8 but ranges count UTF-16 units, so
 * offsets_ and selection_ have to be updated with every change to text_.
 */
#include "platform/views/UITextField.h"

#include "platform/ClassRegistry.h"
#include "platform/text/NSString.h"
#include "platform/text/WipedText.h"

DF_REGISTER_CLASS(UITextField, UIControl);

UITextField::~UITextField() {
    wipeText(text_);
}

void UITextField::setText(std::string text) {
    assignWiping(text_, sanitizeUtf8(text));
    // The parameter is this function's own copy, so wiping it leaves the caller's string alone.
    wipeText(text);
    offsets_.reset(text_);
    ++textsSet_;
    selection_ = {offsets_.length(), 0};
}

void UITextField::setSelectedRange(NSRange range) {
    selection_ = offsets_.span(text_, range).range;
}

bool UITextField::becomeFirstResponder() {
    // Taking focus twice must not report a second begin to the delegate and the event handlers.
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
    // Set before the callbacks, so they see a field in editing with its caret at the end.
    editing_ = true;
    selection_ = {offsets_.length(), 0};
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

// Skips textFieldShouldEndEditing but still reports the end; resignFirstResponder comes here once
// the delegate has agreed.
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
    // In place, found from where the last edit ended: a keystroke costs what it changes.
    Utf16Offsets::Span span = offsets_.span(text_, range);
    std::string clean = sanitizeUtf8(replacement);
    // Declared before the delegate is asked, so the sanitized copy is wiped when the edit is
    // refused too.
    const WipedOnExit cleanWiped(clean);
    const long textsBefore = textsSet_;
    if (auto d = delegate(); d && !d->textFieldShouldChangeCharactersInRangeReplacementString(
                                      *this, span.range, clean)) {
        return false;
    }
    if (textsSet_ != textsBefore) {
        // The delegate set another text: the edit applies to that one.
        span = offsets_.span(text_, span.range);
    }
    replaceWiping(text_, span.from, span.to - span.from, clean);
    offsets_.replaced(span, clean);
    // The caret lands after the insertion, in UTF-16 units: "é" typed at location 3 takes two
    // bytes but moves it to 4.
    selection_ = {span.range.location + utf16Length(clean), 0};
    sendActionsForControlEvents(UIControlEventEditingChanged);
    return true;
}

std::string UITextField::textReplacingCharactersInRange(NSRange range,
                                                        std::string_view replacement) const {
    const Utf16Offsets::Span span = offsets_.span(text_, range);
    const std::string inserted = sanitizeUtf8(replacement);
    std::string result;
    result.reserve(text_.size() - (span.to - span.from) + inserted.size());
    result.append(text_, 0, span.from);
    result += inserted;
    result.append(text_, span.to);
    return result;
}

bool UITextField::insertText(const std::string& text) {
    return replaceRange(selection_, text);
}

bool UITextField::deleteBackward() {
    if (selection_.length > 0) {
        return replaceRange(selection_, "");
    }
    // Nothing lies before the caret, so the delegate is not asked and the location never drops
    // below zero.
    if (selection_.location == 0) {
        return false;
    }
    // Widening to whole characters takes a surrogate pair as one.
    return replaceRange({selection_.location - 1, 1}, "");
}

void UITextField::returnKey() {
    if (auto d = delegate()) {
        // The answer is not used: what Return does is left to the delegate.
        d->textFieldShouldReturn(*this);
    }
}

void UITextField::endTracking(CGPoint point) {
    UIControl::endTracking(point);
    // Editing starts when the finger lifts inside, so dragging off the field cancels the tap.
    if (pointInside(point)) {
        becomeFirstResponder();
    }
}

std::optional<std::string> UITextField::effectiveAccessibilityLabel() const {
    if (auto label = UIView::effectiveAccessibilityLabel()) {
        return label;
    }
    // The placeholder stands in for a missing label; the typed text is not used.
    return placeholder_;
}
