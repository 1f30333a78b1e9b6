/*
 * Keeps an ingredient row's button in step with the shared shopping cart. The row stores just the
 * ingredient and amount; layout and taps both query the cart, so a change made elsewhere shows at
 * the next layout.
 */
#include "recipe/RecipeIngredientCell.h"

#include "model/Stores.h"
#include "ui/IconPresets.h"

DF_REGISTER_CLASS(RecipeIngredientCell, UITableViewCell)
    .outlet("ingredientNameLabel", &RecipeIngredientCell::setIngredientNameLabel, "UILabel")
    .outlet("cartButton", &RecipeIngredientCell::setCartButton, "UIButton")
    .action("shoppingCartAction:", &RecipeIngredientCell::shoppingCartAction);

bool RecipeIngredientCell::isInCart() const {
    // A row not yet given its ingredient stands for nothing in the cart.
    return ingredient_ && amount_ && shoppingCart().contains(*ingredient_, *amount_);
}

void RecipeIngredientCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    if (cartButton_) {
        const bool inCart = isInCart();
        cartButton_->setImageForState(
            buttonIconPreset().image(inCart ? FontAwesome::CheckCircle : FontAwesome::ShoppingCart,
                                     inCart ? "In cart" : "Not in cart"),
            UIControlStateNormal);
    }
}

void RecipeIngredientCell::shoppingCartAction(const Sender&) {
    if (!ingredient_ || !amount_) {
        return;
    }
    // The tap toggles on the cart's present content, not on the icon, which may be out of date.
    if (isInCart()) {
        shoppingCart().removeEqual(*ingredient_, *amount_);
    } else {
        shoppingCart().append(*ingredient_, *amount_);
    }
    // Called directly so the icon changes with the tap instead of at the next layout pass.
    layoutSubviews();
}

std::optional<std::string> RecipeIngredientCell::effectiveAccessibilityLabel() const {
    if (auto label = UITableViewCell::effectiveAccessibilityLabel()) {
        return label;
    }
    // Falls back to the visible text, or to no label while the outlet is unset.
    return ingredientNameLabel_ ? ingredientNameLabel_->text() : std::nullopt;
}
