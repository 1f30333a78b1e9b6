/*
 * Holds a text and its look as plain stored values. The text is optional, so no text and an empty
 * text stay distinct. That one value answers displayedText() and also serves as the accessibility
 * label when the base class has none.
 */
#pragma once

#include "platform/views/UIView.h"

class UILabel : public UIView {
  public:
    using UIView::UIView;

    const std::optional<std::string>& text() const { return text_; }
    void setText(std::optional<std::string> text) { text_ = std::move(text); }
    UIColor textColor() const { return textColor_; }
    void setTextColor(UIColor color) { textColor_ = color; }
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment a) { alignment_ = a; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }
    bool isBold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    long numberOfLines() const { return numberOfLines_; }
    /* Stored as given, with no range check, so a reader must be ready for zero or a negative
       count. */
    void setNumberOfLines(long n) { numberOfLines_ = n; }

    std::string kind() const override { return "label"; }
    std::optional<std::string> displayedText() const override { return text_; }
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    std::optional<std::string> text_;
    UIColor textColor_ = UIColor::blackColor();
    NSTextAlignment alignment_ = NSTextAlignment::Left;
    double fontSize_ = 17;
    bool bold_ = false;
    long numberOfLines_ = 1;
};
