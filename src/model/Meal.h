#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

// The three meals of a day, in the order of a day entry's slots.
enum class Meal { Breakfast, Lunch, Dinner };

inline constexpr std::array<Meal, 3> allMeals = {Meal::Breakfast, Meal::Lunch, Meal::Dinner};

// "Breakfast", "Lunch" or "Dinner": the caption of an empty meal tile.
std::string description(Meal meal);

template <> struct std::hash<Meal> {
    std::size_t operator()(Meal meal) const noexcept { return static_cast<std::size_t>(meal); }
};
