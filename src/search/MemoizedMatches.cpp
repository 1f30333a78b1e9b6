#include "search/MemoizedMatches.h"

#include "model/RecipeGeneration.h"
#include "search/CatalogueKeys.h"

namespace {

// The packed keys of the catalogue last searched, shared by every search.
CatalogueKeys& sharedKeys() {
    static auto* keys = new CatalogueKeys();
    return *keys;
}

} // namespace

void MemoizedMatches::setCriteria(SearchCriteria criteria) {
    criteria_ = std::move(criteria);
    found_.reset();
}

const std::vector<std::size_t>& MemoizedMatches::positions(const RecipeCatalogue& catalogue) {
    const std::uint64_t now = RecipeGeneration::current();
    if (!found_ || searched_ != &catalogue || generation_ != now) {
        found_ = sharedKeys().of(catalogue).matchingPositions(criteria_);
        searched_ = &catalogue;
        generation_ = now;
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
