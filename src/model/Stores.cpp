#include "model/Stores.h"

// Never destroyed, so objects torn down at exit can still reach them.

RecipeCatalogue& allRecipes() {
    static auto* recipes = new RecipeCatalogue();
    return *recipes;
}

std::vector<std::shared_ptr<Dishfolio>>& allDishfolios() {
    static auto* dishfolios = new std::vector<std::shared_ptr<Dishfolio>>();
    return *dishfolios;
}

std::vector<std::shared_ptr<WeekPlan>>& allWeekPlans() {
    static auto* plans = new std::vector<std::shared_ptr<WeekPlan>>();
    return *plans;
}

ShoppingCart& shoppingCart() {
    static auto* cart = new ShoppingCart();
    return *cart;
}
