#include "ShadowModel.h"

#include "TopScreen.h"
#include "model/Stores.h"
#include "platform/forms/FormViewController.h"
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

std::string valueText(const KeyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return quotedText(*text);
    }
    const auto seconds = std::get<NSDate>(value).timeIntervalSince1970;
    return mediumDateString(std::get<NSDate>(value)) + " (" + std::to_string(seconds) + " s)";
}

std::optional<ShadowModel::Order> openOrder(const UIApplication& app) {
    for (const auto& screen : stackedScreens(app)) {
        auto* formScreen = dynamic_cast<FormViewController*>(screen.get());
        const auto form = formScreen ? formScreen->formController().form() : nullptr;
        if (!form) {
            continue;
        }
        ShadowModel::Order order{form.get(), {}, {}};
        for (const auto& field : form->fields()) {
            if (auto value = form->valueForKey(field.key)) {
                order.values.emplace(field.key, *value);
                order.sensitive.emplace(field.key, field.sensitive);
            }
        }
        return order;
    }
    return std::nullopt;
}

std::optional<std::string> orderDifference(const std::optional<ShadowModel::Order>& expected,
                                           const std::optional<ShadowModel::Order>& actual) {
    if (!expected || !actual || !expected->identity) {
        return std::nullopt; // a form opened or closed: its values are taken as they come
    }
    if (expected->identity != actual->identity) {
        return std::string("the order form is another form than expected");
    }
    for (const auto& [key, want] : expected->values) {
        const auto got = actual->values.find(key);
        if (got == actual->values.end()) {
            return "the order form lost its " + quotedText(key);
        }
        if (got->second == want) {
            continue;
        }
        if (actual->sensitive.at(key)) {
            return "the order form's " + quotedText(key) +
                   " (sensitive, not shown) is not what was typed";
        }
        return "the order form's " + quotedText(key) + " is " + valueText(got->second) +
               ", expected " + valueText(want);
    }
    return std::nullopt;
}

} // namespace

ShadowModel ShadowModel::ofStores(const UIApplication& app) {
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
    model.order = openOrder(app);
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
    return orderDifference(expected.order, actual.order);
}
