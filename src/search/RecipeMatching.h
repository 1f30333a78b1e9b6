#pragma once

#include "model/Recipe.h"
#include "search/SearchCriteria.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

bool recipeMatches(const Recipe& recipe, const SearchCriteria& criteria);

// The positions in the catalogue of the recipes that match, ascending; null entries never
// match. Computed afresh on every call.
std::vector<std::size_t> matchingPositions(std::span<const std::shared_ptr<Recipe>> catalogue,
                                           const SearchCriteria& criteria);

// The recipes that match, in catalogue order, computed afresh on every call.
std::vector<std::shared_ptr<Recipe>>
matchingRecipes(std::span<const std::shared_ptr<Recipe>> catalogue, const SearchCriteria& criteria);
