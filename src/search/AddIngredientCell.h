#pragma once

#include "platform/ClassRegistry.h"
#include "platform/views/UIButton.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"

#include <functional>
#include <string>

// The last row of the ingredient list. Closed, it shows a plus button; the button opens an
// entry, and the return key hands the typed name to the screen and closes the row again.
class AddIngredientCell : public UITableViewCell, public UITextFieldDelegate {
  public:
    using AddIngredient = std::function<void(const std::string& name)>;

    using UITableViewCell::UITableViewCell;

    const std::shared_ptr<UIButton>& plus() const { return plus_; }
    void setPlus(std::shared_ptr<UIButton> button) { plus_ = std::move(button); }
    const std::shared_ptr<UITextField>& entry() const { return entry_; }
    void setEntry(std::shared_ptr<UITextField> field) { entry_ = std::move(field); }
    const AddIngredient& addIngredient() const { return addIngredient_; }
    void setAddIngredient(AddIngredient callback) { addIngredient_ = std::move(callback); }

    // The plus button's action: opens the row and gives the entry the keyboard.
    void startAddIngredient(const Sender& sender);
    // The return key: hands the text over exactly as typed, then closes the row.
    bool textFieldShouldReturn(UITextField& field) override;

  private:
    std::shared_ptr<UIButton> plus_;
    std::shared_ptr<UITextField> entry_;
    AddIngredient addIngredient_;
};
