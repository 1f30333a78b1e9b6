#pragma once

#include "model/CartEntry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class Dishfolio;
class Recipe;

// The user's data as plain values: the catalogue, the collections with their names and
// recipes, the week's 21 meal slots (day × meal) and the cart. Recipes and collections are
// told apart by identity.
struct ShadowModel {
    struct Collection {
        const Dishfolio* identity = nullptr;
        std::string name;
        std::vector<const Recipe*> recipes;
    };
    static constexpr std::size_t kSlots = 21;

    std::vector<const Recipe*> catalogue;
    std::vector<Collection> collections;
    std::array<const Recipe*, kSlots> slots{};
    std::vector<CartEntry> cart;

    // What the stores hold now.
    static ShadowModel ofStores();
    static std::size_t slot(long day, int meal) { return static_cast<std::size_t>(day * 3 + meal); }
    std::optional<std::size_t> indexOf(const Dishfolio* collection) const;
};

// The first difference between what was expected and what is, in words; none when they agree.
std::optional<std::string> firstDifference(const ShadowModel& expected, const ShadowModel& actual);
