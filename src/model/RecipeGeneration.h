#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class Recipe;

// A number that moves on with every change that search reads: a recipe's name, ingredients or
// cooking time, and the recipe catalogue's list. Something worked out from them (the matches of
// a search, the packed search keys) can so tell whether it still holds. Only Recipe's setters
// and RecipeCatalogue's changes advance it: they are the only ways to change either, so no
// change goes unseen.
//
// It also remembers which recipes changed lately, so that what was worked out can be brought
// up to date for those recipes alone. The record is bounded: a reader too far behind is told
// that it cannot know and starts afresh.
class RecipeGeneration {
  public:
    static std::uint64_t current();

    // The recipes whose search keys changed after the generation, in the order of the changes
    // and possibly more than once; absent when that is further back than is remembered. For
    // comparing addresses only: a recipe listed may be gone.
    static std::optional<std::vector<const Recipe*>> keysChangedSince(std::uint64_t generation);

  private:
    friend class Recipe;
    friend class RecipeCatalogue;
    // Returns the new generation.
    static std::uint64_t advance();
    static void keysChanged(const Recipe& recipe);
};
