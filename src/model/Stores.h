#pragma once

#include "model/Dishfolio.h"
#include "model/Recipe.h"
#include "model/RecipeCatalogue.h"
#include "model/ShoppingCart.h"
#include "model/WeekPlan.h"

#include <memory>
#include <vector>

// The process-wide lists. Each is created empty on first use and lives until the process
// ends; every screen reads and changes them in place (the catalogue through its own methods).

// The recipe catalogue that search looks through.
RecipeCatalogue& allRecipes();
// The user's collections, in the order every list and picker shows them.
std::vector<std::shared_ptr<Dishfolio>>& allDishfolios();
// The week plans; the week screen uses the last one.
std::vector<std::shared_ptr<WeekPlan>>& allWeekPlans();
ShoppingCart& shoppingCart();
