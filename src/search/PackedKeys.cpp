/*
 * Copies the keys of a run of recipes into flat buffers and matches criteria against them. pack
 * empties and sizes the buffers, then add appends one entry per recipe, so an index means the same
 * recipe in nameEnds_ and entries_. Matching with keywords searches the joined names and looks at
 * other keys only after a hit; without keywords it tests the entries one by one.
 */
#include "search/PackedKeys.h"

void PackedKeys::pack(std::span<const std::shared_ptr<Recipe>> recipes) {
    names_.clear();
    ingredients_.clear();
    ingredientEnds_.clear();
    nameEnds_.clear();
    nameEnds_.reserve(recipes.size());
    entries_.clear();
    entries_.reserve(recipes.size());
    // A first pass totals the sizes, so each buffer is reserved once and does not regrow while add
    // appends.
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
        // The recipe object is requested 16 places ahead and its keys 8 ahead, since finding the
        // keys' addresses means reading the object, which should have arrived by then.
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
    // An absent recipe keeps this zeroed entry and adds no text, so its ends equal the previous
    // ones and later indexes do not shift.
    Entry entry{};
    if (recipe) {
        const CanonicalTextView name = recipe->nameSearchKey().view();
        const CanonicalTextListView ingredients = recipe->ingredientSearchKeys().view();
        names_ += name.decomposed;
        ingredients_ += ingredients.joined;
        // These ends are copied unshifted: they count from the start of this recipe's own joined
        // text, which is where the slice from ingredientNames begins.
        ingredientEnds_.insert(ingredientEnds_.end(), ingredients.ends.begin(),
                               ingredients.ends.end());
        // Overwrites the whole entry, so the two ends, 0 here, must be filled in afterwards.
        entry = {recipe->cookingTime(), 0, 0, true, ingredients.ascii};
    }
    nameEnds_.push_back(names_.size());
    entry.ingredientsEnd = ingredients_.size();
    entry.ingredientEndsEnd = static_cast<std::uint32_t>(ingredientEnds_.size());
    entries_.push_back(entry);
}

std::string_view PackedKeys::name(std::size_t index) const {
    const std::size_t start = index ? nameEnds_[index - 1] : 0;
    return std::string_view(names_).substr(start, nameEnds_[index] - start);
}

CanonicalTextListView PackedKeys::ingredientNames(std::size_t index) const {
    const Entry& e = entries_[index];
    const std::size_t start = index ? entries_[index - 1].ingredientsEnd : 0;
    const std::size_t endsStart = index ? entries_[index - 1].ingredientEndsEnd : 0;
    return {std::string_view(ingredients_).substr(start, e.ingredientsEnd - start),
            std::span<const std::uint32_t>(ingredientEnds_)
                .subspan(endsStart, e.ingredientEndsEnd - endsStart),
            e.ingredientsAscii};
}

bool PackedKeys::allowsAllButName(const PreparedCriteria& criteria, std::size_t index) const {
    const Entry& e = entries_[index];
    // The zero cooking time of an absent recipe would pass a time limit, so present has to be
    // tested as well.
    return e.present && criteria.allowsCookingTime(e.cookingTime) &&
           criteria.allowsIngredients(ingredientNames(index));
}

void PackedKeys::appendMatches(const PreparedCriteria& criteria, std::size_t first,
                               std::vector<std::size_t>& positions) const {
    if (criteria.hasKeywords()) {
        appendSearchingNames(criteria, first, positions);
    } else {
        appendWalkingEveryRecipe(criteria, first, positions);
    }
}

void PackedKeys::appendWalkingEveryRecipe(const PreparedCriteria& criteria, std::size_t first,
                                          std::vector<std::size_t>& positions) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (allowsAllButName(criteria, i)) {
            positions.push_back(first + i);
        }
    }
}

// One byte search runs over all the names: a hit is a recipe's when it lies inside its name and
// on character boundaries of that name alone; one that runs on into the next name is not.
void PackedKeys::appendSearchingNames(const PreparedCriteria& criteria, std::size_t first,
                                      std::vector<std::size_t>& positions) const {
    const std::string_view names(names_);
    const std::string_view needle = criteria.keywords().decomposed();
    // An empty needle is found even at the very end of the names, where the index loop below would
    // run past the last entry.
    if (needle.empty()) {
        return;
    }
    const bool onlyKeywords = criteria.onlyKeywords();
    std::size_t index = 0;
    for (std::size_t at = names.find(needle); at != std::string_view::npos;
         at = names.find(needle, at)) {
        // Index only moves forward because at never decreases. With name ends 5, 5 and 9, a hit at
        // 5 moves index from 0 to 2, past the empty name. The last end is the length of all names,
        // so a hit always stops the loop.
        while (nameEnds_[index] <= at) {
            ++index;
        }
        const std::size_t end = nameEnds_[index];
        const std::size_t start = index ? nameEnds_[index - 1] : 0;
        // Later hits starting in this name would overrun it too, so the search jumps to its end.
        // With names abc and def, the needle cd is found at 2 and would end at 4, past 3.
        if (at + needle.size() > end) {
            at = end;
            continue;
        }
        const std::string_view name = names.substr(start, end - start);
        if (!isGraphemeBoundary(name, at - start) ||
            !isGraphemeBoundary(name, at - start + needle.size())) {
            // Moves on by one byte only, as the same name may still hold a proper hit: the keyword
            // e fails on a decomposed é but can match a plain e after it.
            ++at;
            continue;
        }
        // Only a recipe that is there has a name, so a keyword alone needs no more of its keys:
        // large catalogues fetch nothing else from memory.
        if (onlyKeywords || allowsAllButName(criteria, index)) {
            positions.push_back(first + index);
        }
        // One hit settles the recipe, whether or not the other criteria allowed it, so a position
        // is added at most once and the order stays ascending.
        at = end;
    }
}
