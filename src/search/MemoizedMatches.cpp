/*
 * Serves the count, a single row and the full list from one stored result. New criteria only mark
 * that result stale; the search waits for the next read.
 */
#include "search/MemoizedMatches.h"

#include "model/RecipeGeneration.h"
#include "search/CatalogueKeys.h"

namespace {

// The packed keys of the catalogue last searched, shared by every search.
CatalogueKeys& sharedKeys() {
    // Never deleted, so no destructor runs at exit while something may still read the keys.
    static auto* keys = new CatalogueKeys();
    return *keys;
}

} // namespace

void MemoizedMatches::setCriteria(SearchCriteria criteria) {
    criteria_ = std::move(criteria);
    searched_ = false;
}

const MatchesByRun& MemoizedMatches::matches(const RecipeCatalogue& catalogue) {
    const std::uint64_t now = RecipeGeneration::current();
    if (searched_ && catalogue_ == &catalogue && generation_ == now) {
        return found_;
    }
    if (!searched_ || catalogue_ != &catalogue) {
        // updateMatches keeps what was found in unchanged runs, so matches of other criteria or
        // another catalogue must be dropped first.
        found_ = MatchesByRun();
    }
    sharedKeys().of(catalogue).updateMatches(criteria_, found_);
    searched_ = true;
    catalogue_ = &catalogue;
    generation_ = now;
    return found_;
}

std::size_t MemoizedMatches::count(const RecipeCatalogue& catalogue) {
    return matches(catalogue).count();
}

std::shared_ptr<Recipe> MemoizedMatches::at(const RecipeCatalogue& catalogue, std::size_t row) {
    const auto position = matches(catalogue).position(row);
    // The position can index the catalogue directly because matches has just been brought up to
    // date with it.
    return position ? catalogue[*position] : nullptr;
}

std::vector<std::shared_ptr<Recipe>> MemoizedMatches::all(const RecipeCatalogue& catalogue) {
    std::vector<std::shared_ptr<Recipe>> recipes;
    for (const std::size_t position : matches(catalogue).positions()) {
        recipes.push_back(catalogue[position]);
    }
    return recipes;
}
