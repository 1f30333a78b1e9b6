#include "model/Meal.h"

std::string description(Meal meal) {
    switch (meal) {
    case Meal::Breakfast:
        return "Breakfast";
    case Meal::Lunch:
        return "Lunch";
    case Meal::Dinner:
        return "Dinner";
    }
    return {};
}
