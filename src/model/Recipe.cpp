#include "model/Recipe.h"

#include "model/RecipeGeneration.h"
#include "platform/text/CaseMapping.h"

Recipe::Recipe(std::string name, std::vector<Ingredient> ingredients,
               std::optional<ImageData> picture, std::int64_t cookingTime, std::string about)
    : cookingTime_(cookingTime), picture_(std::move(picture)), about_(std::move(about)) {
    setName(std::move(name));
    setIngredients(std::move(ingredients));
}

void Recipe::setName(std::string name) {
    nameKey_ = CanonicalText(lowercaseString(name));
    name_ = std::move(name);
    RecipeGeneration::advance();
}

void Recipe::setIngredients(std::vector<Ingredient> ingredients) {
    std::vector<std::string> lowered;
    lowered.reserve(ingredients.size());
    for (const Ingredient& ingredient : ingredients) {
        lowered.push_back(lowercaseString(ingredient.name));
    }
    ingredientKeys_ = CanonicalTextList(lowered);
    ingredients_ = std::move(ingredients);
    RecipeGeneration::advance();
}

void Recipe::setPicture(std::optional<ImageData> picture) {
    picture_ = std::move(picture);
    RecipeGeneration::advance();
}

void Recipe::setCookingTime(std::int64_t minutes) {
    cookingTime_ = minutes;
    RecipeGeneration::advance();
}

void Recipe::setAbout(std::string about) {
    about_ = std::move(about);
    RecipeGeneration::advance();
}
