#pragma once

#include <string>

// An ingredient the user wants to buy, as it stands in a recipe: no link back to the recipe.
struct CartEntry {
    std::string name;
    std::string amount;

    // Exact, case-sensitive texts; canonically equivalent forms ("é" and "e" + U+0301) count
    // as equal.
    friend bool operator==(const CartEntry& a, const CartEntry& b);
};
