#include "search/PackedKeys.h"

void PackedKeys::pack(std::span<const std::shared_ptr<Recipe>> recipes) {
    names_.clear();
    ingredients_.clear();
    ingredientEnds_.clear();
    entries_.clear();
    entries_.reserve(recipes.size());
    std::size_t nameBytes = 0;
    std::size_t ingredientBytes = 0;
    std::size_t ingredientCount = 0;
    for (const auto& recipe : recipes) {
        if (recipe) {
            const CanonicalTextListView ingredients = recipe->ingredientSearchKeys().view();
            nameBytes += recipe->nameSearchKey().decomposed().size();
            ingredientBytes += ingredients.joined.size();
            ingredientCount += ingredients.ends.size();
        }
    }
    names_.reserve(nameBytes);
    ingredients_.reserve(ingredientBytes);
    ingredientEnds_.reserve(ingredientCount);
    // Large catalogues do not fit in the caches: fetch each recipe, then its keys, a few
    // recipes ahead of the one being copied.
    constexpr std::size_t ahead = 8;
    const std::size_t count = recipes.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * ahead < count) {
            __builtin_prefetch(recipes[i + 2 * ahead].get());
        }
        if (i + ahead < count && recipes[i + ahead]) {
            const Recipe& later = *recipes[i + ahead];
            __builtin_prefetch(later.nameSearchKey().decomposed().data());
            __builtin_prefetch(later.ingredientSearchKeys().view().joined.data());
            __builtin_prefetch(later.ingredientSearchKeys().view().ends.data());
        }
        add(recipes[i].get());
    }
}

void PackedKeys::add(const Recipe* recipe) {
    Entry entry{};
    if (recipe) {
        const CanonicalTextView name = recipe->nameSearchKey().view();
        const CanonicalTextListView ingredients = recipe->ingredientSearchKeys().view();
        names_ += name.decomposed;
        ingredients_ += ingredients.joined;
        ingredientEnds_.insert(ingredientEnds_.end(), ingredients.ends.begin(),
                               ingredients.ends.end());
        entry = {recipe->cookingTime(), 0, 0, 0, true, name.ascii, ingredients.ascii};
    }
    entry.nameEnd = names_.size();
    entry.ingredientsEnd = ingredients_.size();
    entry.ingredientEndsEnd = static_cast<std::uint32_t>(ingredientEnds_.size());
    entries_.push_back(entry);
}

void PackedKeys::appendMatches(const PreparedCriteria& criteria, std::size_t first,
                               std::vector<std::size_t>& positions) const {
    const std::string_view names(names_);
    const std::string_view ingredients(ingredients_);
    const std::span<const std::uint32_t> ends(ingredientEnds_);
    std::size_t nameStart = 0;
    std::size_t ingredientsStart = 0;
    std::size_t endsStart = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.present && criteria.allowsCookingTime(e.cookingTime) &&
            criteria.allowsName({names.substr(nameStart, e.nameEnd - nameStart), e.nameAscii}) &&
            criteria.allowsIngredients(
                {ingredients.substr(ingredientsStart, e.ingredientsEnd - ingredientsStart),
                 ends.subspan(endsStart, e.ingredientEndsEnd - endsStart), e.ingredientsAscii})) {
            positions.push_back(first + i);
        }
        nameStart = e.nameEnd;
        ingredientsStart = e.ingredientsEnd;
        endsStart = e.ingredientEndsEnd;
    }
}
