#pragma once

#include "model/Recipe.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// What the user searches for. Each criterion at its initial value is no criterion at all.
struct SearchCriteria {
    // One phrase looked for in recipe names, lower-cased on both sides; not split, not trimmed.
    std::string keywords;
    // Upper bound in minutes; 0 or less means any cooking time.
    std::int64_t maxCookingTime = 0;
    // Every text must occur in the lower-cased name of some ingredient; an empty text never does.
    std::vector<std::string> ingredients;
};

bool recipeMatches(const Recipe& recipe, const SearchCriteria& criteria);

// The positions in the catalogue of the recipes that match, ascending; null entries never
// match. Computed afresh on every call.
std::vector<std::size_t> matchingPositions(std::span<const std::shared_ptr<Recipe>> catalogue,
                                           const SearchCriteria& criteria);

// The recipes that match, in catalogue order, computed afresh on every call.
std::vector<std::shared_ptr<Recipe>>
matchingRecipes(std::span<const std::shared_ptr<Recipe>> catalogue, const SearchCriteria& criteria);
