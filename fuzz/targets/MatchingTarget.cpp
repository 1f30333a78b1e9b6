/*
 * Checks the recipe search against simpler ways to the same answer. The input becomes a small
 * catalogue with one null place, plus criteria. The list searches are compared with matching
 * recipe by recipe, then each recipe is held to rules on cooking time, empty ingredients, normal
 * forms and plain ASCII. Last, keys and matches kept across a chain of edits are compared with a
 * fresh search after every edit. The first broken property ends the run.
 */
#include "platform/text/CanonicalText.h"
#include "search/CatalogueKeys.h"
#include "search/RecipeMatching.h"
#include "targets/FuzzInput.h"
#include "targets/FuzzTargets.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

bool isAsciiText(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would pass
    // as ASCII.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string asciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// A few recipes, each a name, a cooking time and a few ingredient names, then the criteria.
struct MatchingCase {
    std::vector<std::shared_ptr<Recipe>> catalogue;
    SearchCriteria criteria;
};

MatchingCase readCase(FuzzInput& in) {
    MatchingCase c;
    // One to four recipes, never none: checkKeptMatches dereferences the first recipe it finds
    // without a test.
    const int recipes = 1 + in.byte() % 4;
    for (int r = 0; r < recipes; ++r) {
        std::string name = in.text();
        // Going through signed char gives -128 to 127, so zero and negative times occur too: byte
        // 0xFF is -1.
        const std::int64_t minutes = static_cast<signed char>(in.byte());
        std::vector<Ingredient> ingredients;
        for (int i = in.byte() % 4; i > 0; --i) {
            ingredients.push_back({in.text(), ""});
        }
        c.catalogue.push_back(std::make_shared<Recipe>(std::move(name), std::move(ingredients),
                                                       std::nullopt, minutes, ""));
    }
    // One null place goes anywhere from the front to past the last recipe: with 2 recipes, byte 5
    // gives 5 % 3 = 2, the end.
    c.catalogue.insert(c.catalogue.begin() + static_cast<long>(in.byte() % (recipes + 1)), nullptr);
    c.criteria.maxCookingTime = static_cast<signed char>(in.byte());
    for (int i = in.byte() % 3; i > 0; --i) {
        c.criteria.ingredients.push_back(in.text());
    }
    // The keywords come last because they take all remaining bytes, zero bytes included.
    c.criteria.keywords = in.rest();
    return c;
}

FuzzFinding checkResultList(const MatchingCase& c) {
    const auto found = matchingRecipes(c.catalogue, c.criteria);
    const auto positions = matchingPositions(c.catalogue, c.criteria);
    // The sizes are compared first, since std::equal reads one found recipe per position and would
    // run past a shorter list. Recipes are compared as pointers, so an equal copy does not count
    // as the same match.
    if (positions.size() != found.size() ||
        !std::equal(positions.begin(), positions.end(), found.begin(),
                    [&](std::size_t position, const auto& recipe) {
                        return c.catalogue[position] == recipe;
                    })) {
        return "matchingPositions disagrees with matchingRecipes";
    }
    // The matches are exactly the recipes that match one by one, in catalogue order.
    std::vector<std::shared_ptr<Recipe>> oneByOne;
    for (const auto& recipe : c.catalogue) {
        if (recipe && recipeMatches(*recipe, c.criteria)) {
            oneByOne.push_back(recipe);
        }
    }
    if (found != oneByOne) {
        return "matchingRecipes is not the recipes that match, in order";
    }
    return std::nullopt;
}

FuzzFinding checkRecipe(const Recipe& recipe, const SearchCriteria& criteria) {
    const bool matches = recipeMatches(recipe, criteria);
    // A bound of 0 or less sets no limit, and a recipe exactly at the bound may match. The test
    // goes one way only: a recipe that fails to match is not questioned here.
    if (matches && criteria.maxCookingTime > 0 && recipe.cookingTime() > criteria.maxCookingTime) {
        return "a recipe over the cooking time matched";
    }
    const bool emptyIngredient =
        std::any_of(criteria.ingredients.begin(), criteria.ingredients.end(),
                    [](const std::string& text) { return text.empty(); });
    // One empty ingredient text among the criteria is enough to rule out a match, whatever the
    // others say.
    if (matches && emptyIngredient) {
        return "an empty ingredient text was found";
    }
    // Canonically equivalent texts search alike, on either side.
    SearchCriteria decomposed = criteria;
    // For example, a single U+00E9 becomes "e" followed by the combining accent U+0301. Criteria
    // and name are decomposed in separate steps, so each comparison mixes one changed side with
    // one unchanged side.
    decomposed.keywords = decomposedString(criteria.keywords);
    for (auto& text : decomposed.ingredients) {
        text = decomposedString(text);
    }
    if (recipeMatches(recipe, decomposed) != matches) {
        return "decomposing the criteria changed the answer";
    }
    Recipe renamed = recipe;
    renamed.setName(decomposedString(recipe.name()));
    if (recipeMatches(renamed, criteria) != matches) {
        return "decomposing the recipe name changed the answer";
    }
    // Plain ASCII is a plain case-insensitive byte search.
    if (criteria.ingredients.empty() && criteria.maxCookingTime <= 0 &&
        !criteria.keywords.empty() && isAsciiText(recipe.name()) &&
        isAsciiText(criteria.keywords)) {
        // With no ingredients and no time bound, the name and keywords alone decide, so the whole
        // answer must equal this search: "PIE" is found in "Apple Pie" as "pie" in "apple pie".
        const bool bytes =
            asciiLower(recipe.name()).find(asciiLower(criteria.keywords)) != std::string::npos;
        if (bytes != matches) {
            return "an ASCII search disagrees with a plain byte search";
        }
    }
    // Here both sides are decomposed at once, and stringContains is asked directly, so the other
    // criteria play no part.
    if (!criteria.keywords.empty() &&
        stringContains(recipe.name(), criteria.keywords) !=
            stringContains(decomposedString(recipe.name()), decomposedString(criteria.keywords))) {
        return "stringContains depends on the normal form";
    }
    if (!canonicallyEqual(recipe.name(), decomposedString(recipe.name()))) {
        return "a text is not canonically equal to its decomposition";
    }
    return std::nullopt;
}

// Kept keys and matches, brought up to date after each of a few edits made from the case itself
// (so the input reads as before), answer as keys packed afresh. Runs of two places, so the
// edits fall in several.
FuzzFinding checkKeptMatches(const MatchingCase& c) {
    // The recipes themselves are copied, not just the pointers, because the edits below change
    // them in place.
    RecipeCatalogue::List copies;
    for (const auto& recipe : c.catalogue) {
        copies.push_back(recipe ? std::make_shared<Recipe>(*recipe) : nullptr);
    }
    const std::shared_ptr<Recipe> edited = *std::find_if(
        copies.begin(), copies.end(), [](const auto& recipe) { return recipe != nullptr; });
    RecipeCatalogue catalogue;
    catalogue = std::move(copies);
    CatalogueKeys keys(2);
    MatchesByRun kept;
    std::vector<Ingredient> searched;
    for (const std::string& text : c.criteria.ingredients) {
        searched.push_back({text, ""});
    }
    // The edits build on each other, so their order matters. The edited recipe is added again
    // before the first place is removed, which keeps it in the catalogue for the later change of
    // cooking time even if it stood first. While it is listed twice, one change to it affects two
    // places. The last removal takes away the null place added before.
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"nothing", [] {}},
        {"a rename to the keyword", [&] { edited->setName(c.criteria.keywords); }},
        {"the searched ingredients", [&] { edited->setIngredients(searched); }},
        {"a cooking time past the bound",
         [&] { edited->setCookingTime(c.criteria.maxCookingTime + 1); }},
        {"the recipe added again", [&] { catalogue.push_back(edited); }},
        {"the first place removed", [&] { catalogue.erase(catalogue.begin()); }},
        {"an absent recipe added", [&] { catalogue.push_back(nullptr); }},
        {"the cooking time at the bound",
         [&] { edited->setCookingTime(c.criteria.maxCookingTime); }},
        {"the last place removed", [&] { catalogue.erase(catalogue.end() - 1); }},
    };
    for (const auto& e : edits) {
        e.edit();
        const SearchIndex& index = keys.of(catalogue);
        // The kept matches carry over from one round to the next, so a change missed in an earlier
        // round can still show up later. The keys must be fetched after the edit and before this
        // update.
        index.updateMatches(c.criteria, kept);
        const auto fresh = matchingPositions(catalogue.recipes(), c.criteria);
        // Two answers are held against the fresh one: a search through the index, and the matches
        // updated in place.
        if (index.matchingPositions(c.criteria) != fresh || kept.positions() != fresh) {
            return std::string("kept matches disagree with a fresh search after ") + e.what;
        }
    }
    return std::nullopt;
}

} // namespace

FuzzFinding fuzzMatching(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const MatchingCase c = readCase(in);
    if (auto finding = checkResultList(c)) {
        return finding;
    }
    for (const auto& recipe : c.catalogue) {
        // The null place has no recipe to pass by reference; checkResultList has already covered
        // how the searches treat it.
        if (recipe) {
            if (auto finding = checkRecipe(*recipe, c.criteria)) {
                return finding;
            }
        }
    }
    return checkKeptMatches(c);
}
