#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the user searches for. Each criterion at its initial value is no criterion at all.
struct SearchCriteria {
    // One phrase looked for in recipe names, lower-cased on both sides; not split, not trimmed.
    std::string keywords;
    // Upper bound in minutes; 0 or less means any cooking time.
    std::int64_t maxCookingTime = 0;
    // Every text must occur in the lower-cased name of some ingredient; an empty text never does.
    std::vector<std::string> ingredients;
};
