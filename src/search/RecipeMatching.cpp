/*
 * Applies the search criteria without keeping any result: to one recipe through its own keys, or
 * to a list through a temporary index whose positions are then turned into recipes.
 */
#include "search/RecipeMatching.h"

#include "search/PreparedCriteria.h"
#include "search/SearchIndex.h"

// Reads the recipe's own keys, not packed ones: what packing must not change.
bool recipeMatches(const Recipe& recipe, const SearchCriteria& criteria) {
    // Built on each call, so testing many recipes one at a time repeats the lower-casing.
    const PreparedCriteria prepared(criteria);
    // The cheap integer comparison precedes the text searches, which are skipped once it fails.
    return !prepared.excludesEverything() && prepared.allowsCookingTime(recipe.cookingTime()) &&
           prepared.allowsName(recipe.nameSearchKey().view()) &&
           prepared.allowsIngredients(recipe.ingredientSearchKeys().view());
}

std::vector<std::size_t> matchingPositions(std::span<const std::shared_ptr<Recipe>> catalogue,
                                           const SearchCriteria& criteria) {
    return SearchIndex(catalogue).matchingPositions(criteria);
}

std::vector<std::shared_ptr<Recipe>>
matchingRecipes(std::span<const std::shared_ptr<Recipe>> catalogue,
                const SearchCriteria& criteria) {
    std::vector<std::shared_ptr<Recipe>> result;
    for (const std::size_t position : matchingPositions(catalogue, criteria)) {
        result.push_back(catalogue[position]);
    }
    return result;
}
