#pragma once

#include "ReferenceMatching.h"
#include "model/CartEntry.h"
#include "platform/forms/KeyValueCoding.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Dishfolio;
class FormObject;
class Recipe;
class UIApplication;

// The user's data as plain values: the catalogue, the collections with their names and
// recipes, the week's 21 meal slots (day × meal), the cart, the order form while one is open
// (every value by its key) and the search criteria. Recipes, collections and forms are told apart
// by identity.
struct ShadowModel {
    struct Collection {
        const Dishfolio* identity = nullptr;
        std::string name;
        std::vector<const Recipe*> recipes;
    };
    struct Order {
        const FormObject* identity = nullptr;
        std::map<std::string, KeyValue, std::less<>> values;
        std::map<std::string, bool, std::less<>> sensitive; // never quoted in a report
    };
    static constexpr std::size_t kSlots = 21;

    std::vector<const Recipe*> catalogue;
    std::vector<Collection> collections;
    std::array<const Recipe*, kSlots> slots{};
    std::vector<CartEntry> cart;
    std::optional<Order> order;
    // The search being composed on the criteria screen: no store holds it, so it is only
    // the monkey's, carried from check to check.
    SearchCriteriaModel search;

    // What the stores and the open order form hold now.
    static ShadowModel ofStores(const UIApplication& app);
    static std::size_t slot(long day, int meal) { return static_cast<std::size_t>(day * 3 + meal); }
    std::optional<std::size_t> indexOf(const Dishfolio* collection) const;
};

// The first difference between what was expected and what is, in words; none when they agree.
std::optional<std::string> firstDifference(const ShadowModel& expected, const ShadowModel& actual);
