#pragma once

#include "model/Recipe.h"
#include "week/DayViewController.h"
#include "week/MealViewController.h"
#include "week/WeekViewController.h"

#include <array>
#include <memory>
#include <string>

// Screens of the week tab put together in code, as the interface file lays them out: tiles
// with their four outlets, day pages with children breakfast, dinner, lunch, and a week
// screen with its shuffle button and seven day pages.

std::shared_ptr<Recipe> makeRecipe(const std::string& name);

// The tile's view is loaded, so its delete button is set up.
std::shared_ptr<MealViewController> makeTile();

struct DayPage {
    std::shared_ptr<DayViewController> page;
    std::shared_ptr<MealViewController> breakfast;
    std::shared_ptr<MealViewController> lunch;
    std::shared_ptr<MealViewController> dinner;
};
DayPage makeDayPage();

struct WeekScreen {
    std::shared_ptr<WeekViewController> screen;
    std::shared_ptr<UIBarButtonItem> edit;
    std::array<DayPage, 7> days;
};
WeekScreen makeWeekScreen();
