#pragma once

#include "model/Ingredient.h"
#include "platform/graphics/ImageData.h"
#include "platform/text/CanonicalText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One recipe of the catalogue. Shared by reference: the catalogue, collections and the week
// plan hold the same object. The setters of what search reads (name, ingredients, cooking time)
// tell RecipeGeneration; a recipe is never assigned over as a whole, which would change it
// behind the setters' back.
class Recipe {
  public:
    Recipe(std::string name, std::vector<Ingredient> ingredients, std::optional<ImageData> picture,
           std::int64_t cookingTime, std::string about);
    Recipe(const Recipe&) = default;
    Recipe& operator=(const Recipe&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::vector<Ingredient>& ingredients() const { return ingredients_; }
    void setIngredients(std::vector<Ingredient> ingredients);
    const std::optional<ImageData>& picture() const { return picture_; }
    void setPicture(std::optional<ImageData> picture);
    // Whole minutes.
    std::int64_t cookingTime() const { return cookingTime_; }
    void setCookingTime(std::int64_t minutes);
    const std::string& about() const { return about_; }
    void setAbout(std::string about);

    // The lower-cased name and ingredient names prepared for search, so a search over the
    // catalogue does not lower-case every recipe again. The setters keep them in step.
    const CanonicalText& nameSearchKey() const { return nameKey_; }
    const CanonicalTextList& ingredientSearchKeys() const { return ingredientKeys_; }

  private:
    void prepareNameKey();
    void prepareIngredientKeys();

    // What a search reads first comes first, to share a cache line.
    std::int64_t cookingTime_;
    CanonicalText nameKey_;
    CanonicalTextList ingredientKeys_;
    std::string name_;
    std::vector<Ingredient> ingredients_;
    std::optional<ImageData> picture_;
    std::string about_;
};
