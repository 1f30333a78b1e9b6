#include "search/AddIngredientCell.h"

DF_REGISTER_CLASS(AddIngredientCell, UITableViewCell)
    .outlet("plus", &AddIngredientCell::setPlus, "UIButton")
    .outlet("entry", &AddIngredientCell::setEntry, "UITextField")
    .action("startAddIngredient:", &AddIngredientCell::startAddIngredient);

void AddIngredientCell::startAddIngredient(const Sender&) {
    if (entry_) {
        entry_->setHidden(false);
    }
    if (plus_) {
        plus_->setHidden(true);
    }
    if (entry_) {
        entry_->becomeFirstResponder();
    }
}

bool AddIngredientCell::textFieldShouldReturn(UITextField& field) {
    if (entry_) {
        entry_->endEditing(true);
    }
    // Copies: the screen reloads its table inside the call, which reinstalls this row's
    // callback and may reset the field.
    const std::string text = field.text();
    if (auto callback = addIngredient_) {
        callback(text);
    }
    if (entry_) {
        entry_->setText("");
        entry_->setHidden(true);
    }
    if (plus_) {
        plus_->setHidden(false);
    }
    return false;
}
