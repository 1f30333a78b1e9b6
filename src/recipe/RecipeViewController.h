/*
 * Declares a view controller that keeps one recipe, its status and three views, and that also acts
 * as a table's data source. The setters only store what they are given. The table asks the
 * controller for a single section, then for a row count and a cell for each row.
 */
#pragma once

#include "model/Recipe.h"
#include "platform/controllers/UIViewController.h"
#include "platform/views/UIButton.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UITableView.h"
#include "recipe/DishfolioStatus.h"

class RecipeViewController : public UIViewController, public UITableViewDataSource {
  public:
    const std::shared_ptr<Recipe>& recipe() const { return recipe_; }
    /* Replaces the pointer and touches no view, so a recipe set while the screen is showing does
       not appear through this call alone. */
    void setRecipe(std::shared_ptr<Recipe> recipe) { recipe_ = std::move(recipe); }
    const DishfolioStatus& dishfolioStatus() const { return dishfolioStatus_; }
    void setDishfolioStatus(DishfolioStatus status) { dishfolioStatus_ = std::move(status); }

    void setImageView(std::shared_ptr<UIImageView> v) { imageView_ = std::move(v); }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
    void setDishfolioButton(std::shared_ptr<UIButton> b) { dishfolioButton_ = std::move(b); }
    const std::shared_ptr<UIButton>& dishfolioButton() const { return dishfolioButton_; }
    void setIngredientsTableView(std::shared_ptr<UITableView> t) {
        ingredientsTableView_ = std::move(t);
    }
    const std::shared_ptr<UITableView>& ingredientsTableView() const {
        return ingredientsTableView_;
    }

    void viewWillAppear(bool animated) override;
    long numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;
    void unwindToSegue(UIStoryboardSegue& segue);

  private:
    void showAddedAlert(const Dishfolio& dishfolio);

    std::shared_ptr<Recipe> recipe_;
    /* Has a value from the start, so the status can be read before setDishfolioStatus is first
       called. */
    DishfolioStatus dishfolioStatus_ = DishfolioStatus::notAdded();
    /* The views are shared and stay null until their setters run. */
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UIButton> dishfolioButton_;
    std::shared_ptr<UITableView> ingredientsTableView_;
};
