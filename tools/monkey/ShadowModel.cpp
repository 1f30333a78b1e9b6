#include "ShadowModel.h"

#include "model/Stores.h"
#include "platform/text/QuotedText.h"

#include <algorithm>

namespace {

std::string nameOf(const Recipe* recipe) {
    return recipe ? quotedText(recipe->name()) : "nothing";
}

std::string slotName(std::size_t slot) {
    static const char* const days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    static const char* const meals[] = {"breakfast", "lunch", "dinner"};
    return std::string(days[slot / 3]) + " " + meals[slot % 3];
}

std::string cartText(const std::vector<CartEntry>& cart) {
    std::string out = "[";
    for (const auto& entry : cart) {
        out +=
            (out.size() > 1 ? ", " : "") + quotedText(entry.name) + " " + quotedText(entry.amount);
    }
    return out + "]";
}

} // namespace

ShadowModel ShadowModel::ofStores() {
    ShadowModel model;
    for (const auto& recipe : allRecipes()) {
        model.catalogue.push_back(recipe.get());
    }
    for (const auto& dishfolio : allDishfolios()) {
        Collection collection{dishfolio.get(), dishfolio ? dishfolio->name() : "", {}};
        if (dishfolio) {
            for (const auto& recipe : dishfolio->recipes()) {
                collection.recipes.push_back(recipe.get());
            }
        }
        model.collections.push_back(std::move(collection));
    }
    if (!allWeekPlans().empty() && allWeekPlans().back()) {
        for (const auto& [day, entry] : allWeekPlans().back()->days()) {
            for (Meal meal : allMeals) {
                const long d = rawValue(day);
                if (d >= 0 && d < 7) {
                    model.slots[slot(d, static_cast<int>(meal))] = entry.recipe(meal).get();
                }
            }
        }
    }
    model.cart = shoppingCart().entries();
    return model;
}

std::optional<std::size_t> ShadowModel::indexOf(const Dishfolio* collection) const {
    for (std::size_t i = 0; i < collections.size(); ++i) {
        if (collections[i].identity == collection) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> firstDifference(const ShadowModel& expected, const ShadowModel& actual) {
    if (expected.catalogue != actual.catalogue) {
        return "the catalogue changed (" + std::to_string(expected.catalogue.size()) +
               " recipes expected, " + std::to_string(actual.catalogue.size()) + " found)";
    }
    if (expected.collections.size() != actual.collections.size()) {
        return std::to_string(expected.collections.size()) + " collections expected, " +
               std::to_string(actual.collections.size()) + " found";
    }
    for (std::size_t i = 0; i < expected.collections.size(); ++i) {
        const auto& want = expected.collections[i];
        const auto& got = actual.collections[i];
        const std::string which = "collection " + std::to_string(i);
        if (want.identity && want.identity != got.identity) {
            return which + " is another collection than expected (" + quotedText(want.name) +
                   " expected, " + quotedText(got.name) + " found)";
        }
        if (want.name != got.name) {
            return which + " is named " + quotedText(got.name) + ", expected " +
                   quotedText(want.name);
        }
        if (want.recipes != got.recipes) {
            return which + " (" + quotedText(got.name) + ") holds " +
                   std::to_string(got.recipes.size()) + " recipes, not the " +
                   std::to_string(want.recipes.size()) + " expected in their order";
        }
    }
    for (std::size_t s = 0; s < ShadowModel::kSlots; ++s) {
        if (expected.slots[s] != actual.slots[s]) {
            return slotName(s) + " holds " + nameOf(actual.slots[s]) + ", expected " +
                   nameOf(expected.slots[s]);
        }
    }
    if (expected.cart != actual.cart) {
        return "the cart holds " + cartText(actual.cart) + ", expected " + cartText(expected.cart);
    }
    return std::nullopt;
}
