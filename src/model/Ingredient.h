#pragma once

#include <string>

// One line of a recipe's ingredient list; the amount is free text and may be empty.
struct Ingredient {
    std::string name;
    std::string amount;

    friend bool operator==(const Ingredient&, const Ingredient&) = default;
};
