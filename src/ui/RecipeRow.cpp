/*
 * Fills recipe table rows by finding their subviews through tags. dequeueRecipeRow gets the cell,
 * and fillRecipeRow sets its picture and texts, with the ingredients joined by ingredientSummary.
 */
#include "ui/RecipeRow.h"

#include "platform/text/CaseMapping.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"
#include "ui/RecipePicture.h"

std::string ingredientSummary(const Recipe& recipe) {
    std::string summary;
    for (const auto& ingredient : recipe.ingredients()) {
        // Tests the text so far, not the position, so an empty first name adds no leading
        // separator: "" and "Salt" give "salt".
        if (!summary.empty()) {
            summary += ", ";
        }
        summary += lowercaseString(ingredient.name);
    }
    return summary;
}

void fillRecipeRow(UITableViewCell& cell, const Recipe& recipe) {
    cell.setAccessibilityLabel(recipe.name());
    auto& content = *cell.contentView();
    if (auto imageView =
            std::dynamic_pointer_cast<UIImageView>(content.viewWithTag(RecipeRowTag::Picture));
        imageView && recipe.picture()) {
        imageView->setImage(recipePicture(recipe));
    }
    auto setText = [&content](long tag, std::string text) {
        // A tag with no view, or with a view that is not a label, is skipped.
        if (auto label = std::dynamic_pointer_cast<UILabel>(content.viewWithTag(tag))) {
            label->setText(std::move(text));
        }
    };
    setText(RecipeRowTag::Name, recipe.name());
    setText(RecipeRowTag::About, recipe.about());
    setText(RecipeRowTag::Ingredients, ingredientSummary(recipe));
}

std::shared_ptr<UITableViewCell> dequeueRecipeRow(UITableView& table, const Recipe* recipe) {
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    // A null recipe leaves the cell as it was dequeued.
    if (cell && recipe) {
        fillRecipeRow(*cell, *recipe);
    }
    return cell;
}
