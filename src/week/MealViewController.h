#pragma once

#include "model/Meal.h"
#include "model/Recipe.h"
#include "platform/animation/CAKeyframeAnimation.h"
#include "platform/controllers/UIViewController.h"
#include "platform/views/UIButton.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"

#include <functional>
#include <memory>
#include <optional>

class UIStoryboardSegue;

// One meal slot of a day page: the recipe's picture and name, or the meal's caption and an
// add button. In edit mode a filled tile jiggles and offers a delete button.
class MealViewController : public UIViewController {
  public:
    using DeleteMe = std::function<void()>;
    // Writes a recipe chosen for this tile into the plan (the day page fixes day and meal).
    using ChooseMeal = std::function<void(const std::shared_ptr<Recipe>& recipe)>;

    const std::optional<Meal>& meal() const { return meal_; }
    void setMeal(std::optional<Meal> meal) { meal_ = meal; }
    const std::shared_ptr<Recipe>& recipe() const { return recipe_; }
    void setRecipe(std::shared_ptr<Recipe> recipe) { recipe_ = std::move(recipe); }

    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
    void setImageView(std::shared_ptr<UIImageView> view) { imageView_ = std::move(view); }
    const std::shared_ptr<UILabel>& label() const { return label_; }
    void setLabel(std::shared_ptr<UILabel> label) { label_ = std::move(label); }
    const std::shared_ptr<UIButton>& addRecipe() const { return addRecipe_; }
    void setAddRecipe(std::shared_ptr<UIButton> button) { addRecipe_ = std::move(button); }
    // The outlet named "delete".
    const std::shared_ptr<UIButton>& deleteButton() const { return delete_; }
    void setDelete(std::shared_ptr<UIButton> button) { delete_ = std::move(button); }

    const DeleteMe& deleteMe() const { return deleteMe_; }
    void setDeleteMe(DeleteMe callback) { deleteMe_ = std::move(callback); }
    // Installed by the day page at every refresh; called when a chosen recipe unwinds here.
    const ChooseMeal& chooseMeal() const { return chooseMeal_; }
    void setChooseMeal(ChooseMeal callback) { chooseMeal_ = std::move(callback); }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // A tile without recipe ignores both and does not keep the callback.
    void startEditing(DeleteMe callback);
    void stopEditing();
    void deleteButtonPressed(const Sender& sender);

    // The jiggle: rocks the layer by +/-0.06 radians until it is removed.
    static std::shared_ptr<CAKeyframeAnimation> getShakeAnimation();

    // The meal choice screen set `recipe` while preparing this unwind; the choice is written
    // into the plan through `chooseMeal`, so the week screen's next refresh keeps it.
    void segueUnwindToAddMeal(UIStoryboardSegue& segue);

  private:
    // Nothing is done when the image view still shows this very data: every appearance
    // of the week refreshes all 21 tiles, more than once.
    struct ShownPicture {
        ImageData data;
        std::shared_ptr<UIImage> image;
    };

    void showPicture(const Recipe& recipe);
    void stopJiggling();

    std::optional<Meal> meal_;
    std::shared_ptr<Recipe> recipe_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UIButton> addRecipe_;
    std::shared_ptr<UIButton> delete_;
    DeleteMe deleteMe_;
    ChooseMeal chooseMeal_;
    ShownPicture shownPicture_;
};
