/*
 * Draws a tile from its current recipe and meal, and hands the user's edits on through callbacks.
 * viewDidAppear is the one refresh: setting a recipe or a meal changes nothing on screen until it
 * runs. Outlets may be unset, so they are tested before use. A deletion leaves through deleteMe_
 * and a choice through chooseMeal_; the tile itself writes nothing into the plan.
 */
#include "week/MealViewController.h"

#include "platform/storyboard/UIStoryboardSegue.h"
#include "ui/IconPresets.h"
#include "ui/RecipePicture.h"

#include <functional>
#include <limits>
#include <string_view>

DF_REGISTER_CLASS(MealViewController, UIViewController)
    .outlet("imageView", &MealViewController::setImageView, "UIImageView")
    .outlet("label", &MealViewController::setLabel, "UILabel")
    .outlet("addRecipe", &MealViewController::setAddRecipe, "UIButton")
    .outlet("delete", &MealViewController::setDelete, "UIButton")
    .action("deleteButtonPressed:", &MealViewController::deleteButtonPressed)
    .unwindAction("segueUnwindToAddMeal:", &MealViewController::segueUnwindToAddMeal);

namespace {
const std::string kJiggleKey = "rotation";

void setHidden(const std::shared_ptr<UIView>& view, bool hidden) {
    if (view) {
        view->setHidden(hidden);
    }
}
} // namespace

void MealViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (delete_) {
        delete_->setImageForState(buttonIconPreset().image(FontAwesome::TimesCircle, "Delete"),
                                  UIControlStateNormal);
        delete_->setTintColor(UIColor::redColor());
    }
}

// Each refresh starts with the delete button hidden, and only startEditing shows it again.
void MealViewController::viewDidAppear(bool animated) {
    setHidden(delete_, true);
    if (recipe_) {
        if (imageView_ && recipe_->picture()) {
            showPicture(*recipe_);
        }
        if (label_) {
            label_->setText(recipe_->name());
            label_->setTextColor(UIColor::blackColor());
        }
        setHidden(imageView_, false);
        setHidden(addRecipe_, true);
    } else {
        setHidden(imageView_, true);
        setHidden(addRecipe_, false);
        if (label_ && meal_) {
            label_->setText(description(*meal_));
            label_->setTextColor(UIColor::darkGrayColor());
        }
    }
    UIViewController::viewDidAppear(animated);
}

void MealViewController::startEditing(DeleteMe callback) {
    if (!recipe_) {
        return;
    }
    view()->layer().addAnimationForKey(*getShakeAnimation(), kJiggleKey);
    setHidden(delete_, false);
    deleteMe_ = std::move(callback);
}

void MealViewController::stopEditing() {
    if (!recipe_) {
        return;
    }
    stopJiggling();
    setHidden(delete_, true);
}

void MealViewController::deleteButtonPressed(const Sender&) {
    if (deleteMe_) {
        deleteMe_();
    }
    // Cleared before the refresh below, which picks the empty look from it. The jiggle is then
    // stopped directly, because stopEditing returns early once recipe_ is null.
    recipe_ = nullptr;
    setHidden(delete_, true);
    viewDidAppear(false);
    stopJiggling();
}

std::shared_ptr<CAKeyframeAnimation> MealViewController::getShakeAnimation() {
    auto animation = CAKeyframeAnimation::animationWithKeyPath("transform");
    animation->setValues(
        {NSValue::valueWithCATransform3D(CATransform3DMakeRotation(0.06, 0, 0, 1)),
         NSValue::valueWithCATransform3D(CATransform3DMakeRotation(-0.06, 0, 0, 1))});
    animation->setAutoreverses(true);
    animation->setDuration(0.125);
    // One swing takes 0.125 s and its reverse as long, so a full cycle lasts 0.25 s.
    animation->setRepeatCount(std::numeric_limits<float>::infinity());
    return animation;
}

void MealViewController::segueUnwindToAddMeal(UIStoryboardSegue&) {
    if (chooseMeal_ && recipe_) {
        chooseMeal_(recipe_);
    }
}

// The caller must have checked imageView_ and the recipe's picture, as both are dereferenced here.
// The image is kept only if the view still holds it, the data is the same and its label is the
// recipe's name, so another recipe with the same picture still gets its own image.
void MealViewController::showPicture(const Recipe& recipe) {
    const ImageData& picture = *recipe.picture();
    const bool unchanged = shownPicture_.image && imageView_->image() == shownPicture_.image &&
                           shownPicture_.data.isSameDataAs(picture) &&
                           shownPicture_.image->accessibilityLabel() == recipe.name();
    if (unchanged) {
        return;
    }
    auto image = recipePicture(recipe);
    imageView_->setImage(image);
    shownPicture_ = {picture, std::move(image)};
}

void MealViewController::stopJiggling() {
    // Takes every animation off the layer, not only the one under kJiggleKey.
    view()->layer().removeAllAnimations();
}
