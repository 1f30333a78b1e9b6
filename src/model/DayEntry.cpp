#include "model/DayEntry.h"

namespace {

// One switch for both the reading and the writing side.
template <class Entry> auto& slot(Entry& entry, Meal meal) {
    switch (meal) {
    case Meal::Breakfast:
        return entry.breakfast;
    case Meal::Lunch:
        return entry.lunch;
    case Meal::Dinner:
        break;
    }
    return entry.dinner;
}

} // namespace

const std::shared_ptr<Recipe>& DayEntry::recipe(Meal meal) const {
    return slot(*this, meal);
}

void DayEntry::setRecipe(Meal meal, std::shared_ptr<Recipe> recipe) {
    slot(*this, meal) = std::move(recipe);
}
