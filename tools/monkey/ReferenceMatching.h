#pragma once

#include "model/Recipe.h"

#include <cstdint>
#include <string>
#include <vector>

// The search as the user composed it on the criteria screen, as the monkey keeps it.
struct SearchCriteriaModel {
    std::string keywords;
    std::vector<std::string> ingredients;
    std::int64_t maxCookingTime = 30; // a fresh cooking-time row's
};

// The matching rule worked out the plain way, to check the app's packed index against: a walk
// over the catalogue, each text lower-cased with ICU's full mapping (root locale) and put in
// canonical decomposition, a needle found at every place where it starts and ends on a
// grapheme boundary of the haystack (ICU's character break iterator); an empty needle never.
std::vector<const Recipe*> referenceResults(const std::vector<const Recipe*>& catalogue,
                                            const SearchCriteriaModel& criteria);

// A text lower-cased with ICU's full mapping in the root locale.
std::string referenceLowercase(const std::string& text);
