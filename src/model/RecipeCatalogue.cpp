#include "model/RecipeCatalogue.h"

#include "model/RecipeGeneration.h"

RecipeCatalogue::RecipeCatalogue() {
    RecipeGeneration::advance();
}

RecipeCatalogue& RecipeCatalogue::operator=(List recipes) {
    recipes_ = std::move(recipes);
    RecipeGeneration::advance();
    return *this;
}

void RecipeCatalogue::push_back(std::shared_ptr<Recipe> recipe) {
    recipes_.push_back(std::move(recipe));
    RecipeGeneration::advance();
}

RecipeCatalogue::List::const_iterator RecipeCatalogue::erase(List::const_iterator at) {
    auto next = recipes_.erase(at);
    RecipeGeneration::advance();
    return next;
}

void RecipeCatalogue::clear() {
    recipes_.clear();
    RecipeGeneration::advance();
}

void RecipeCatalogue::swap(List& other) {
    recipes_.swap(other);
    RecipeGeneration::advance();
}
