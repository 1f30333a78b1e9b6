#include "search/IngredientCell.h"

DF_REGISTER_CLASS(IngredientCell, UITableViewCell)
    .outlet("label", &IngredientCell::setLabel, "UILabel")
    .outlet("deleteIngredientButton", &IngredientCell::setDeleteIngredientButton, "UIButton")
    .action("deleteAction:", &IngredientCell::deleteAction);

void IngredientCell::deleteAction(const Sender&) {
    // The screen reloads its table inside the call and reinstalls this row's callback, so
    // the running callback must not be the stored one it replaces.
    if (auto callback = deleteIngredient_) {
        callback();
    }
}

void IngredientCell::layoutSubviews() {
    if (deleteIngredientButton_) {
        deleteIngredientButton_->setTintColor(UIColor::blackColor());
    }
    UITableViewCell::layoutSubviews();
}

std::optional<std::string> IngredientCell::effectiveAccessibilityLabel() const {
    if (auto own = UITableViewCell::effectiveAccessibilityLabel()) {
        return own;
    }
    return label_ ? label_->text() : std::nullopt;
}
