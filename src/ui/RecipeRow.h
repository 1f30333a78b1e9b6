#pragma once

#include "model/Recipe.h"
#include "platform/views/UITableView.h"

// Tags of the recipe row's subviews in its content view.
namespace RecipeRowTag {
inline constexpr long Picture = 1;
inline constexpr long Name = 2;
inline constexpr long About = 3;
inline constexpr long Ingredients = 4;
} // namespace RecipeRowTag

// The lower-cased ingredient names in recipe order, joined with ", ".
std::string ingredientSummary(const Recipe& recipe);

// Fills a dequeued recipe row, named after the recipe. Without picture data the image view
// keeps what it showed.
void fillRecipeRow(UITableViewCell& cell, const Recipe& recipe);

// Dequeues a recipe row ("cell") from the table and fills it from the recipe, if there is one:
// a row outside its list comes back unfilled.
std::shared_ptr<UITableViewCell> dequeueRecipeRow(UITableView& table, const Recipe* recipe);
