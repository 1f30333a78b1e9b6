#include "search/MemoizedMatches.h"

#include "model/RecipeGeneration.h"

void MemoizedMatches::setCriteria(SearchCriteria criteria) {
    criteria_ = std::move(criteria);
    found_.reset();
}

const std::vector<std::size_t>& MemoizedMatches::positions(const RecipeCatalogue& catalogue) {
    const std::uint64_t now = RecipeGeneration::current();
    if (generation_ != now || indexed_ != &catalogue) {
        index_.repack(catalogue.recipes());
        indexed_ = &catalogue;
        generation_ = now;
        found_.reset();
    }
    if (!found_) {
        found_ = index_.matchingPositions(criteria_);
    }
    return *found_;
}

std::size_t MemoizedMatches::count(const RecipeCatalogue& catalogue) {
    return positions(catalogue).size();
}

std::shared_ptr<Recipe> MemoizedMatches::at(const RecipeCatalogue& catalogue, std::size_t row) {
    const auto& found = positions(catalogue);
    return row < found.size() ? catalogue[found[row]] : nullptr;
}

std::vector<std::shared_ptr<Recipe>> MemoizedMatches::all(const RecipeCatalogue& catalogue) {
    std::vector<std::shared_ptr<Recipe>> recipes;
    for (const std::size_t position : positions(catalogue)) {
        recipes.push_back(catalogue[position]);
    }
    return recipes;
}
