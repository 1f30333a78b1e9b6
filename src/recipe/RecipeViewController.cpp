/*
 * Shows one recipe: its title, picture, ingredient rows and a button that leads to choosing a
 * dishfolio. The recipe and status must be set before the screen appears, since viewWillAppear
 * copies them into the views. The table asks for its rows through the two table methods, and the
 * segue method titles the picker before it is shown.
 */
#include "recipe/RecipeViewController.h"

#include "dishfolios/ChooseDishfolioViewController.h"
#include "platform/application/UIAlertView.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "recipe/RecipeIngredientCell.h"
#include "ui/RecipePicture.h"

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
        imageView_->setImage(recipePicture(*recipe_));
    }
    const auto& status = dishfolioStatus_.value;
    // The button is hidden only for InDishfolio; after Added it stays, so the recipe can go into
    // another dishfolio.
    if (dishfolioButton_) {
        const bool inDishfolio = std::holds_alternative<DishfolioStatus::InDishfolio>(status);
        dishfolioButton_->setHidden(inDishfolio);
        if (!inDishfolio) {
            dishfolioButton_->titleLabel()->setText("Add to Dishfolio");
        }
    }
    if (const auto* added = std::get_if<DishfolioStatus::Added>(&status);
        added && added->dishfolio) {
        showAddedAlert(*added->dishfolio);
    }
    // The cart may have changed on another screen meanwhile: the rows on screen lay out
    // again, which redraws their cart icons.
    if (ingredientsTableView_) {
        for (const auto& cell : ingredientsTableView_->visibleCells()) {
            cell->setNeedsLayout();
        }
    }
}

void RecipeViewController::showAddedAlert(const Dishfolio& dishfolio) {
    // Needs a recipe; viewWillAppear has returned early without one.
    const std::string message = "Added " + recipe_->name() + " to " + dishfolio.name() + ".";
    UIAlertView::initWithTitleMessageDelegateCancelButtonTitle("Added to Dishfolio", message,
                                                               nullptr, "OK")
        ->show();
}

long RecipeViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return recipe_ ? static_cast<long>(recipe_->ingredients().size()) : 0;
}

std::shared_ptr<UITableViewCell>
RecipeViewController::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    auto row = std::dynamic_pointer_cast<RecipeIngredientCell>(cell);
    // A cell of another class or a row out of range is returned as dequeued, with no ingredient
    // set here.
    if (!row || !recipe_ || path.row < 0 ||
        path.row >= static_cast<long>(recipe_->ingredients().size())) {
        return cell;
    }
    const auto& [name, amount] = recipe_->ingredients()[static_cast<std::size_t>(path.row)];
    if (row->ingredientNameLabel()) {
        // "Milk" with "1/4 cup" reads "Milk (1/4 cup)"; an empty amount leaves the bare name.
        row->ingredientNameLabel()->setText(amount.empty() ? name : name + " (" + amount + ")");
    }
    // The cell gets the two values apart, not the joined label text, because it looks them up in
    // the cart as a pair.
    row->setIngredient(name);
    row->setAmount(amount);
    return cell;
}

void RecipeViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    if (segue.identifier() != "add to dishfolio") {
        return;
    }
    auto picker =
        std::dynamic_pointer_cast<ChooseDishfolioViewController>(segue.destinationViewController());
    // Another destination class, or no recipe, leaves the picker's title alone.
    if (picker && recipe_) {
        picker->setDisplayTitle("Add " + recipe_->name() + " to Dishfolio");
    }
}

// Does no work itself; it is the method registered above under "unwindToSegue:", which other
// screens can name to come back here.
void RecipeViewController::unwindToSegue(UIStoryboardSegue&) {}
