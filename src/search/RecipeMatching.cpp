#include "search/RecipeMatching.h"

#include "platform/text/CanonicalText.h"
#include "platform/text/CaseMapping.h"

#include <algorithm>

namespace {

// The criteria with their texts lower-cased and prepared once per walk, not once per recipe.
class PreparedCriteria {
  public:
    explicit PreparedCriteria(const SearchCriteria& criteria)
        : maxCookingTime_(criteria.maxCookingTime), hasKeywords_(!criteria.keywords.empty()),
          keywords_(lowercaseString(criteria.keywords)) {
        ingredients_.reserve(criteria.ingredients.size());
        for (const std::string& text : criteria.ingredients) {
            ingredients_.emplace_back(lowercaseString(text));
        }
    }

    // An empty ingredient text is found in no recipe, so nothing can match.
    bool excludesEverything() const {
        return std::any_of(ingredients_.begin(), ingredients_.end(),
                           [](const CanonicalText& text) { return text.isEmpty(); });
    }

    // Starts loading what matches() will read of the recipe beyond the object itself.
    void prefetch(const Recipe& recipe) const {
        if (hasKeywords_) {
            recipe.nameSearchKey().prefetch();
        }
        if (!ingredients_.empty()) {
            recipe.ingredientSearchKeys().prefetch();
        }
    }

    bool matches(const Recipe& recipe) const {
        if (maxCookingTime_ > 0 && recipe.cookingTime() > maxCookingTime_) {
            return false;
        }
        if (hasKeywords_ && !recipe.nameSearchKey().contains(keywords_)) {
            return false;
        }
        const CanonicalTextList& names = recipe.ingredientSearchKeys();
        return std::all_of(ingredients_.begin(), ingredients_.end(),
                           [&](const CanonicalText& text) { return names.anyContains(text); });
    }

  private:
    std::int64_t maxCookingTime_;
    bool hasKeywords_;
    CanonicalText keywords_;
    std::vector<CanonicalText> ingredients_;
};

// Calls found(position) for each match in order.
template <class Found>
void forEachMatch(std::span<const std::shared_ptr<Recipe>> catalogue,
                  const SearchCriteria& criteria, Found found) {
    const PreparedCriteria prepared(criteria);
    if (prepared.excludesEverything()) {
        return;
    }
    // Large catalogues do not fit in the caches: fetch each recipe, then its search keys, a
    // few recipes ahead of the one being matched.
    constexpr std::size_t ahead = 8;
    const std::size_t count = catalogue.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * ahead < count) {
            __builtin_prefetch(catalogue[i + 2 * ahead].get());
        }
        if (i + ahead < count && catalogue[i + ahead]) {
            prepared.prefetch(*catalogue[i + ahead]);
        }
        const Recipe* recipe = catalogue[i].get();
        if (recipe && prepared.matches(*recipe)) {
            found(i);
        }
    }
}

} // namespace

bool recipeMatches(const Recipe& recipe, const SearchCriteria& criteria) {
    return PreparedCriteria(criteria).matches(recipe);
}

std::vector<std::size_t> matchingPositions(std::span<const std::shared_ptr<Recipe>> catalogue,
                                           const SearchCriteria& criteria) {
    std::vector<std::size_t> positions;
    forEachMatch(catalogue, criteria, [&](std::size_t position) { positions.push_back(position); });
    return positions;
}

std::vector<std::shared_ptr<Recipe>>
matchingRecipes(std::span<const std::shared_ptr<Recipe>> catalogue,
                const SearchCriteria& criteria) {
    std::vector<std::shared_ptr<Recipe>> result;
    forEachMatch(catalogue, criteria,
                 [&](std::size_t position) { result.push_back(catalogue[position]); });
    return result;
}
