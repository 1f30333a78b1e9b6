#pragma once

#include "platform/text/CanonicalText.h"
#include "platform/text/CaseMapping.h"
#include "search/SearchCriteria.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The criteria with their texts lower-cased and prepared once per search, not once per recipe.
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

    bool hasKeywords() const { return hasKeywords_; }
    // Whether the keyword is the only criterion.
    bool onlyKeywords() const {
        return hasKeywords_ && maxCookingTime_ <= 0 && ingredients_.empty();
    }
    const CanonicalText& keywords() const { return keywords_; }

    bool allowsCookingTime(std::int64_t minutes) const {
        return maxCookingTime_ <= 0 || minutes <= maxCookingTime_;
    }
    bool allowsName(const CanonicalTextView& name) const {
        return !hasKeywords_ || name.contains(keywords_);
    }
    bool allowsIngredients(const CanonicalTextListView& names) const {
        return std::all_of(ingredients_.begin(), ingredients_.end(),
                           [&](const CanonicalText& text) { return names.anyContains(text); });
    }

  private:
    std::int64_t maxCookingTime_;
    bool hasKeywords_;
    CanonicalText keywords_;
    std::vector<CanonicalText> ingredients_;
};
