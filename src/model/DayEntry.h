#pragma once

#include "model/Meal.h"
#include "model/Recipe.h"

#include <memory>

// The meals planned for one day; each slot may be empty (null).
struct DayEntry {
    std::shared_ptr<Recipe> breakfast;
    std::shared_ptr<Recipe> lunch;
    std::shared_ptr<Recipe> dinner;

    const std::shared_ptr<Recipe>& recipe(Meal meal) const;
    void setRecipe(Meal meal, std::shared_ptr<Recipe> recipe);
};
