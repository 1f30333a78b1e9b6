#include "search/RecipeMatching.h"

#include "search/SearchIndex.h"

bool recipeMatches(const Recipe& recipe, const SearchCriteria& criteria) {
    SearchIndex index;
    index.add(&recipe);
    return !index.matchingPositions(criteria).empty();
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
