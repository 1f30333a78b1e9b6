/*
 * Registers the label and lets its text stand in for an absent accessibility label.
 */
#include "platform/views/UILabel.h"

#include "platform/ClassRegistry.h"

DF_REGISTER_CLASS(UILabel, UIView);

std::optional<std::string> UILabel::effectiveAccessibilityLabel() const {
    // Only nullopt falls through to the text; an empty label from the base still wins.
    if (auto label = UIView::effectiveAccessibilityLabel()) {
        return label;
    }
    return text_;
}
