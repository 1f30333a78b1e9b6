#pragma once

#include <cstdint>

// A number that moves on with every change to any recipe and to the recipe catalogue, so that
// something worked out from them (the matches of a search) can tell whether it still holds.
// Only Recipe's setters and RecipeCatalogue's changes advance it: they are the only ways to
// change either, so no change goes unseen.
class RecipeGeneration {
  public:
    static std::uint64_t current();

  private:
    friend class Recipe;
    friend class RecipeCatalogue;
    static void advance();
};
