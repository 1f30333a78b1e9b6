#pragma once

#include "platform/ClassRegistry.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"
#include "platform/views/UITableViewCell.h"

#include <functional>

// One chosen ingredient of the search, with a button that removes it. The screen that shows
// the row installs the removal each time it configures the row.
class IngredientCell : public UITableViewCell {
  public:
    using DeleteIngredient = std::function<void()>;

    using UITableViewCell::UITableViewCell;

    const std::shared_ptr<UILabel>& label() const { return label_; }
    void setLabel(std::shared_ptr<UILabel> label) { label_ = std::move(label); }
    const std::shared_ptr<UIButton>& deleteIngredientButton() const {
        return deleteIngredientButton_;
    }
    void setDeleteIngredientButton(std::shared_ptr<UIButton> button) {
        deleteIngredientButton_ = std::move(button);
    }
    const DeleteIngredient& deleteIngredient() const { return deleteIngredient_; }
    void setDeleteIngredient(DeleteIngredient callback) { deleteIngredient_ = std::move(callback); }

    // The delete button's action.
    void deleteAction(const Sender& sender);
    // The delete button stays black whatever tint the app gives.
    void layoutSubviews() override;
    // The row is named by its ingredient, so each "Delete" can be told apart by its row.
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UIButton> deleteIngredientButton_;
    DeleteIngredient deleteIngredient_;
};
