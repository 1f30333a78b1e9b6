#include "recipe/RecipeViewController.h"

#include "dishfolios/ChooseDishfolioViewController.h"
#include "platform/application/UIAlertView.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeIngredientCell.h"

DF_REGISTER_CLASS(RecipeViewController, UIViewController)
    .outlet("imageView", &RecipeViewController::setImageView, "UIImageView")
    .outlet("dishfolioButton", &RecipeViewController::setDishfolioButton, "UIButton")
    .outlet("ingredientsTableView", &RecipeViewController::setIngredientsTableView, "UITableView")
    .unwindAction("unwindToSegue:", &RecipeViewController::unwindToSegue)
    .dequeues("cell");

void RecipeViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (!recipe_) {
        return;
    }
    navigationItem()->setTitle(recipe_->name());
    if (recipe_->picture() && imageView_) {
        imageView_->setImage(UIImage::initWithData(*recipe_->picture()));
    }
    auto showButton = [this] {
        if (dishfolioButton_) {
            dishfolioButton_->setHidden(false);
            dishfolioButton_->titleLabel()->setText("Add to Dishfolio");
        }
    };
    std::visit(
        [&](const auto& status) {
            using S = std::decay_t<decltype(status)>;
            if constexpr (std::is_same_v<S, DishfolioStatus::NotAdded>) {
                showButton();
            } else if constexpr (std::is_same_v<S, DishfolioStatus::InDishfolio>) {
                if (dishfolioButton_) {
                    dishfolioButton_->setHidden(true);
                }
            } else {
                showButton();
                if (status.dishfolio) {
                    showAddedAlert(*status.dishfolio);
                }
            }
        },
        dishfolioStatus_.value);
}

void RecipeViewController::showAddedAlert(const Dishfolio& dishfolio) {
    const std::string message = "Added " + recipe_->name() + " to " + dishfolio.name() + ".";
    UIAlertView::initWithTitleMessageDelegateCancelButtonTitle("Added to Dishfolio", message, nullptr, "OK")
        ->show();
}

long RecipeViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return recipe_ ? static_cast<long>(recipe_->ingredients().size()) : 0;
}

std::shared_ptr<UITableViewCell> RecipeViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                                                      const NSIndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    auto row = std::dynamic_pointer_cast<RecipeIngredientCell>(cell);
    if (!row || !recipe_ || path.row < 0 || path.row >= static_cast<long>(recipe_->ingredients().size())) {
        return cell;
    }
    const auto& [name, amount] = recipe_->ingredients()[static_cast<std::size_t>(path.row)];
    if (row->ingredientNameLabel()) {
        row->ingredientNameLabel()->setText(amount.empty() ? name : name + " (" + amount + ")");
    }
    row->setIngredient(name);
    row->setAmount(amount);
    return cell;
}

void RecipeViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    if (segue.identifier() != "add to dishfolio") {
        return;
    }
    auto picker = std::dynamic_pointer_cast<ChooseDishfolioViewController>(segue.destinationViewController());
    if (picker && recipe_) {
        picker->setDisplayTitle("Add " + recipe_->name() + " to Dishfolio");
    }
}

void RecipeViewController::unwindToSegue(UIStoryboardSegue&) {}
