/*
 * Passes a day's three recipes and its edit mode on to the meal tiles among its child controllers.
 * viewDidAppear finds the tiles and sets them up through the kSlots table; editing and tiles()
 * then work on what it found. Recipes or a callback set later reach the tiles at the next
 * viewDidAppear.
 */
#include "week/DayViewController.h"

DF_REGISTER_CLASS(DayViewController, UIViewController)
    .outlet("breakfastController", &DayViewController::setBreakfastController, "MealViewController")
    .outlet("lunchController", &DayViewController::setLunchController, "MealViewController")
    .outlet("dinnerController", &DayViewController::setDinnerController, "MealViewController");

// The last number is the child index, which differs from the order of the rows: lunch comes second
// here but is child 2.
const DayViewController::Slot DayViewController::kSlots[3] = {
    {&DayViewController::breakfastController_, &DayViewController::breakfast_, Meal::Breakfast, 0},
    {&DayViewController::lunchController_, &DayViewController::lunch_, Meal::Lunch, 2},
    {&DayViewController::dinnerController_, &DayViewController::dinner_, Meal::Dinner, 1},
};

void DayViewController::viewDidAppear(bool animated) {
    const auto& children = childViewControllers();
    for (const Slot& slot : kSlots) {
        // A missing child or one of another class leaves its slot without tile.
        auto tile = slot.child < children.size()
                        ? std::dynamic_pointer_cast<MealViewController>(children[slot.child])
                        : nullptr;
        // Assigned even when null, so a tile from an earlier refresh does not linger once its
        // child is gone.
        this->*slot.tile = tile;
        if (!tile) {
            continue;
        }
        tile->setMeal(slot.meal);
        tile->setRecipe(this->*slot.recipe);
        if (chooseMeal_) {
            // The callback and the meal are copied into the closure, so the tile needs to pass
            // only the recipe.
            tile->setChooseMeal(
                [choose = chooseMeal_, meal = slot.meal](const std::shared_ptr<Recipe>& recipe) {
                    choose(meal, recipe);
                });
        } else {
            // Clears a callback that an earlier refresh may have installed.
            tile->setChooseMeal(nullptr);
        }
        // Forwarded only after the tile has its meal, recipe and callback.
        tile->viewDidAppear(animated);
    }
    UIViewController::viewDidAppear(animated);
}

void DayViewController::startEditing(const RemoveMeal& removeMeal) {
    for (const Slot& slot : kSlots) {
        if (const auto& tile = this->*slot.tile) {
            // The meal comes from the property holding the tile, not from the tile.
            tile->startEditing([removeMeal, meal = slot.meal] { removeMeal(meal); });
        }
    }
}

void DayViewController::stopEditing() {
    for (const auto& tile : tiles()) {
        tile->stopEditing();
    }
}

std::vector<std::shared_ptr<MealViewController>> DayViewController::tiles() const {
    std::vector<std::shared_ptr<MealViewController>> present;
    for (const Slot& slot : kSlots) {
        if (const auto& tile = this->*slot.tile) {
            present.push_back(tile);
        }
    }
    return present;
}
