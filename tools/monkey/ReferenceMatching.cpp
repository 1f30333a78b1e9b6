#include "ReferenceMatching.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace {

icu::UnicodeString lowerDecomposed(const std::string& text) {
    icu::UnicodeString lower = icu::UnicodeString::fromUTF8(text);
    lower.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = nfd->normalize(lower, status);
    return U_SUCCESS(status) ? decomposed : lower;
}

bool contains(const std::string& haystackText, const std::string& needleText) {
    const icu::UnicodeString needle = lowerDecomposed(needleText);
    const icu::UnicodeString haystack = lowerDecomposed(haystackText);
    if (needle.isEmpty()) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return false;
    }
    characters->setText(haystack);
    const int32_t length = needle.length();
    for (int32_t start = 0; start + length <= haystack.length(); ++start) {
        if (haystack.compare(start, length, needle) == 0 && characters->isBoundary(start) &&
            characters->isBoundary(start + length)) {
            return true;
        }
    }
    return false;
}

bool matches(const Recipe& recipe, const SearchCriteriaModel& criteria) {
    if (criteria.maxCookingTime > 0 && recipe.cookingTime() > criteria.maxCookingTime) {
        return false;
    }
    if (!criteria.keywords.empty() && !contains(recipe.name(), criteria.keywords)) {
        return false;
    }
    for (const auto& wanted : criteria.ingredients) {
        bool found = false;
        for (const auto& ingredient : recipe.ingredients()) {
            found = found || contains(ingredient.name, wanted);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<const Recipe*> referenceResults(const std::vector<const Recipe*>& catalogue,
                                            const SearchCriteriaModel& criteria) {
    std::vector<const Recipe*> results;
    for (const Recipe* recipe : catalogue) {
        if (recipe && matches(*recipe, criteria)) {
            results.push_back(recipe);
        }
    }
    return results;
}

std::string referenceLowercase(const std::string& text) {
    icu::UnicodeString lower = icu::UnicodeString::fromUTF8(text);
    lower.toLower(icu::Locale::getRoot());
    std::string out;
    return lower.toUTF8String(out);
}
