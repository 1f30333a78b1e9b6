#include "model/Recipe.h"

#include "model/RecipeGeneration.h"
#include "platform/text/CaseMapping.h"

// A recipe being made is in no list yet, so nothing worked out from the lists can change.
Recipe::Recipe(std::string name, std::vector<Ingredient> ingredients,
               std::optional<ImageData> picture, std::int64_t cookingTime, std::string about)
    : cookingTime_(cookingTime), name_(std::move(name)), ingredients_(std::move(ingredients)),
      picture_(std::move(picture)), about_(std::move(about)) {
    prepareNameKey();
    prepareIngredientKeys();
}

void Recipe::prepareNameKey() {
    nameKey_ = CanonicalText(lowercaseString(name_));
}

void Recipe::prepareIngredientKeys() {
    std::vector<std::string> lowered;
    lowered.reserve(ingredients_.size());
    for (const Ingredient& ingredient : ingredients_) {
        lowered.push_back(lowercaseString(ingredient.name));
    }
    ingredientKeys_ = CanonicalTextList(lowered);
}

void Recipe::setName(std::string name) {
    name_ = std::move(name);
    prepareNameKey();
    RecipeGeneration::keysChanged(*this);
}

void Recipe::setIngredients(std::vector<Ingredient> ingredients) {
    ingredients_ = std::move(ingredients);
    prepareIngredientKeys();
    RecipeGeneration::keysChanged(*this);
}

void Recipe::setPicture(std::optional<ImageData> picture) {
    picture_ = std::move(picture);
}

void Recipe::setCookingTime(std::int64_t minutes) {
    cookingTime_ = minutes;
    RecipeGeneration::keysChanged(*this);
}

void Recipe::setAbout(std::string about) {
    about_ = std::move(about);
}
