#pragma once

#include "model/Stores.h"

// Empties the process-wide stores for a test and gives them back as they were afterwards.
class StoresSetAside {
  public:
    StoresSetAside() { swap(); }
    ~StoresSetAside() { swap(); }
    StoresSetAside(const StoresSetAside&) = delete;
    StoresSetAside& operator=(const StoresSetAside&) = delete;

  private:
    void swap() {
        allRecipes().swap(recipes_);
        dishfolios_.swap(allDishfolios());
        plans_.swap(allWeekPlans());
        auto cart = shoppingCart().entries();
        shoppingCart().setEntries(std::move(cart_));
        cart_ = std::move(cart);
    }

    std::vector<std::shared_ptr<Recipe>> recipes_;
    std::vector<std::shared_ptr<Dishfolio>> dishfolios_;
    std::vector<std::shared_ptr<WeekPlan>> plans_;
    std::vector<CartEntry> cart_;
};
