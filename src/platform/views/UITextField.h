#pragma once

#include "platform/text/Utf16Offsets.h"
#include "platform/views/UIControl.h"

class UITextField;

class UITextFieldDelegate {
  public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
    virtual void textFieldDidBeginEditing(UITextField&) {}
    virtual bool textFieldShouldEndEditing(UITextField&) { return true; }
    virtual void textFieldDidEndEditing(UITextField&) {}
    // The range counts UTF-16 code units of the current text.
    virtual bool textFieldShouldChangeCharactersInRangeReplacementString(UITextField&, NSRange,
                                                                         const std::string&) {
        return true;
    }
    virtual bool textFieldShouldReturn(UITextField&) { return true; }
};

enum class UIReturnKeyType { Default = 0, Go = 1, Next = 4, Search = 6, Done = 9 };
enum class UITextAutocorrectionType { Default = 0, No = 1, Yes = 2 };
enum class UITextSpellCheckingType { Default = 0, No = 1, Yes = 2 };
enum class UITextAutocapitalizationType { None = 0, Words = 1, Sentences = 2, AllCharacters = 3 };
enum class UIKeyboardType { Default = 0, NumberPad = 4 };
// What a field holds, so the keyboard can offer the person's own (an address to fill in).
enum class UITextContentType {
    None,
    StreetAddressLine1,
    StreetAddressLine2,
    AddressCity,
    AddressState,
    PostalCode,
};
// A field made in code has none: no frame and no fill of its own, only its background colour.
enum class UITextBorderStyle { None = 0, Line = 1, Bezel = 2, RoundedRect = 3 };

class UITextField : public UIControl {
  public:
    using UIControl::UIControl;
    // What was typed may be a secret: every buffer the text leaves is wiped (see WipedText.h).
    ~UITextField() override;

    const std::string& text() const { return text_; }
    // Replaces the whole text without asking the delegate, as the platform does for code.
    void setText(std::string text);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> p) { placeholder_ = std::move(p); }
    UIColor textColor() const { return textColor_; }
    void setTextColor(UIColor color) { textColor_ = color; }
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment a) { alignment_ = a; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style) { borderStyle_ = style; }

    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }

    // Keyboard settings.
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType t) { returnKeyType_ = t; }
    UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(UITextAutocorrectionType t) { autocorrection_ = t; }
    UITextSpellCheckingType spellCheckingType() const { return spellChecking_; }
    void setSpellCheckingType(UITextSpellCheckingType t) { spellChecking_ = t; }
    UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
    void setAutocapitalizationType(UITextAutocapitalizationType t) { autocapitalization_ = t; }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType t) { keyboardType_ = t; }
    UITextContentType textContentType() const { return contentType_; }
    void setTextContentType(UITextContentType t) { contentType_ = t; }
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure) { secure_ = secure; }
    // No predictions and no keyboard memory of what is typed here.
    bool isSensitiveInput() const { return sensitive_; }
    void setSensitiveInput(bool sensitive) { sensitive_ = sensitive; }

    // Editing.
    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool canBecomeFocused() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void forceResignFirstResponder() override;
    NSRange selectedRange() const { return selection_; }
    void setSelectedRange(NSRange range);

    // Keyboard input. Each edit asks the delegate with its UTF-16 range and is applied only if
    // the delegate agrees; the answer says whether it was applied.
    bool replaceRange(NSRange range, const std::string& replacement);
    // The text with the range replaced, as an edit of that range would leave it: the range is
    // clamped to whole characters and the replacement sanitized, as stringByReplacingCharacters-
    // InRange does, for one copy of the text (its delegate asks this on every keystroke).
    std::string textReplacingCharactersInRange(NSRange range, std::string_view replacement) const;
    bool insertText(const std::string& text);
    bool deleteBackward();
    void returnKey();

    void endTracking(CGPoint point) override;

    std::string kind() const override { return "textField"; }
    std::optional<std::string> displayedText() const override { return text_; }
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    std::string text_;
    Utf16Offsets offsets_;
    long textsSet_ = 0; // counts setText, so an edit knows when its delegate replaced the text
    std::optional<std::string> placeholder_;
    UIColor textColor_ = UIColor::blackColor();
    NSTextAlignment alignment_ = NSTextAlignment::Left;
    double fontSize_ = 17;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::None;
    std::weak_ptr<UITextFieldDelegate> delegate_;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::Default;
    UITextAutocorrectionType autocorrection_ = UITextAutocorrectionType::Default;
    UITextSpellCheckingType spellChecking_ = UITextSpellCheckingType::Default;
    UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationType::Sentences;
    UIKeyboardType keyboardType_ = UIKeyboardType::Default;
    bool secure_ = false;
    bool sensitive_ = false;
    UITextContentType contentType_ = UITextContentType::None;
    bool editing_ = false;
    NSRange selection_{};
};
