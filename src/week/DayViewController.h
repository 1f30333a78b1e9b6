#pragma once

#include "model/Meal.h"
#include "model/Recipe.h"
#include "platform/controllers/UIViewController.h"
#include "week/MealViewController.h"

#include <functional>
#include <memory>
#include <vector>

// One day of the week screen: hands the day's three recipes and the edit mode on to its meal
// tiles. Child 0 is the breakfast tile, child 1 dinner, child 2 lunch.
class DayViewController : public UIViewController {
  public:
    using RemoveMeal = std::function<void(Meal meal)>;
    using ChooseMeal = std::function<void(Meal meal, const std::shared_ptr<Recipe>& recipe)>;

    const std::shared_ptr<Recipe>& breakfast() const { return breakfast_; }
    void setBreakfast(std::shared_ptr<Recipe> recipe) { breakfast_ = std::move(recipe); }
    const std::shared_ptr<Recipe>& lunch() const { return lunch_; }
    void setLunch(std::shared_ptr<Recipe> recipe) { lunch_ = std::move(recipe); }
    const std::shared_ptr<Recipe>& dinner() const { return dinner_; }
    void setDinner(std::shared_ptr<Recipe> recipe) { dinner_ = std::move(recipe); }

    const std::shared_ptr<MealViewController>& breakfastController() const {
        return breakfastController_;
    }
    void setBreakfastController(std::shared_ptr<MealViewController> tile) {
        breakfastController_ = std::move(tile);
    }
    const std::shared_ptr<MealViewController>& lunchController() const { return lunchController_; }
    void setLunchController(std::shared_ptr<MealViewController> tile) {
        lunchController_ = std::move(tile);
    }
    const std::shared_ptr<MealViewController>& dinnerController() const {
        return dinnerController_;
    }
    void setDinnerController(std::shared_ptr<MealViewController> tile) {
        dinnerController_ = std::move(tile);
    }

    // The tiles found at the last refresh, breakfast, lunch, dinner; absent ones left out.
    std::vector<std::shared_ptr<MealViewController>> tiles() const;

    // Given by the week screen; each refresh installs it on the tiles with their meal fixed.
    const ChooseMeal& chooseMeal() const { return chooseMeal_; }
    void setChooseMeal(ChooseMeal callback) { chooseMeal_ = std::move(callback); }

    // The refresh: takes the tiles from the children and gives them their meal and recipe.
    void viewDidAppear(bool animated) override;

    // Before the first refresh there are no tiles, and both do nothing.
    void startEditing(const RemoveMeal& removeMeal);
    void stopEditing();

  private:
    struct Slot {
        std::shared_ptr<MealViewController> DayViewController::*tile;
        std::shared_ptr<Recipe> DayViewController::*recipe;
        Meal meal;
        std::size_t child;
    };
    // Breakfast, lunch, dinner: the order every walk over the tiles follows.
    static const Slot kSlots[3];

    std::shared_ptr<Recipe> breakfast_;
    std::shared_ptr<Recipe> lunch_;
    std::shared_ptr<Recipe> dinner_;
    std::shared_ptr<MealViewController> breakfastController_;
    std::shared_ptr<MealViewController> lunchController_;
    std::shared_ptr<MealViewController> dinnerController_;
    ChooseMeal chooseMeal_;
};
