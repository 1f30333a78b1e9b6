#pragma once

#include "model/Recipe.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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

// The recipes of the catalogue that match, in catalogue order; null entries never match.
// Computed afresh on every call. With a limit, the walk stops once that many have matched,
// so reading the first rows of the result costs no more than finding them.
std::vector<std::shared_ptr<Recipe>>
matchingRecipes(const std::vector<std::shared_ptr<Recipe>>& catalogue,
                const SearchCriteria& criteria,
                std::size_t limit = std::numeric_limits<std::size_t>::max());

// The number of matching recipes, without building the list.
std::size_t countMatchingRecipes(const std::vector<std::shared_ptr<Recipe>>& catalogue,
                                 const SearchCriteria& criteria);
