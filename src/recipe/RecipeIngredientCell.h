#pragma once

#include "platform/ClassRegistry.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"
#include "platform/views/UITableViewCell.h"

// An ingredient row whose cart button puts (ingredient, amount) into the cart or takes it out.
class RecipeIngredientCell : public UITableViewCell {
  public:
    const std::optional<std::string>& ingredient() const { return ingredient_; }
    void setIngredient(std::optional<std::string> name) { ingredient_ = std::move(name); }
    const std::optional<std::string>& amount() const { return amount_; }
    void setAmount(std::optional<std::string> amount) { amount_ = std::move(amount); }
    const std::shared_ptr<UILabel>& ingredientNameLabel() const { return ingredientNameLabel_; }
    void setIngredientNameLabel(std::shared_ptr<UILabel> label) {
        ingredientNameLabel_ = std::move(label);
    }
    const std::shared_ptr<UIButton>& cartButton() const { return cartButton_; }
    void setCartButton(std::shared_ptr<UIButton> button) { cartButton_ = std::move(button); }

    // Asks the cart every time; never stored.
    bool isInCart() const;

    void layoutSubviews() override;
    void shoppingCartAction(const Sender& sender);

    // The row reads as its text ("Milk (1/4 cup)"), so its cart button can be told apart.
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    std::optional<std::string> ingredient_;
    std::optional<std::string> amount_;
    std::shared_ptr<UILabel> ingredientNameLabel_;
    std::shared_ptr<UIButton> cartButton_;
};
