#include "dishfolios/DishfolioViewController.h"

#include "platform/storyboard/UIStoryboardSegue.h"
#include "platform/text/Utf16Range.h"
#include "recipe/RecipeViewController.h"
#include "ui/EditToggle.h"
#include "ui/RecipeRow.h"
#include "ui/RowEntries.h"

DF_REGISTER_CLASS(DishfolioViewController, UITableViewController)
    .outlet("titleField", &DishfolioViewController::setTitleField, "UITextField")
    .action("edit:", &DishfolioViewController::edit)
    .dequeues("cell");

void DishfolioViewController::viewDidLoad() {
    UITableViewController::viewDidLoad();
    auto field = std::make_shared<UITextField>(CGRectMake(0, 0, 200, 22));
    field->setText("Dishfolio");
    field->setTextColor(UIColor::whiteColor());
    field->setTextAlignment(NSTextAlignment::Center);
    field->setDelegate(sharedAs<UITextFieldDelegate>());
    field->setAccessibilityLabel("Name");
    navigationItem()->setTitleView(field);
    titleField_ = std::move(field);
}

void DishfolioViewController::viewWillAppear(bool animated) {
    UITableViewController::viewWillAppear(animated);
    if (dishfolio_ && titleField_) {
        titleField_->setText(dishfolio_->name());
        if (dishfolio_->name().empty()) {
            titleField_->becomeFirstResponder();
        }
    }
    tableView()->reloadData();
}

long DishfolioViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return dishfolio_ ? static_cast<long>(dishfolio_->recipes().size()) : 0;
}

std::shared_ptr<UITableViewCell>
DishfolioViewController::tableViewCellForRowAtIndexPath(UITableView& table,
                                                        const NSIndexPath& path) {
    return dequeueRecipeRow(table, dishfolio_ ? entryAtRow(dishfolio_->recipes(), path.row).get()
                                              : nullptr);
}

bool DishfolioViewController::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return true;
}

void DishfolioViewController::tableViewCommitEditingStyleForRowAtIndexPath(
    UITableView& table, UITableViewCellEditingStyle style, const NSIndexPath& path) {
    if (style != UITableViewCellEditingStyle::Delete || !dishfolio_) {
        return;
    }
    // Only this collection's list shrinks; the recipe stays in the catalogue and elsewhere.
    dishfolio_->removeAt(path.row);
    table.reloadData();
}

bool DishfolioViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    UITextField& field, NSRange range, const std::string& replacement) {
    if (dishfolio_) {
        // Clamped to whole characters, so no edit can split one; the field finds the range from
        // where its last edit ended, so a keystroke costs one copy of the name.
        dishfolio_->setName(field.textReplacingCharactersInRange(range, replacement));
    }
    return true;
}

bool DishfolioViewController::textFieldShouldReturn(UITextField& field) {
    field.endEditing(true);
    return false;
}

void DishfolioViewController::edit(const Sender& sender) {
    toggleEditing(sender, *tableView());
}

void DishfolioViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    if (segue.identifier() != "select recipe" || !dishfolio_) {
        return;
    }
    auto recipeScreen =
        std::dynamic_pointer_cast<RecipeViewController>(segue.destinationViewController());
    auto recipe = entryAtSelectedRow(*tableView(), dishfolio_->recipes());
    if (!recipeScreen || !recipe) {
        return;
    }
    recipeScreen->setDishfolioStatus(DishfolioStatus::inDishfolio());
    recipeScreen->setRecipe(std::move(recipe));
}
