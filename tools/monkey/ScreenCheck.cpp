#include "ScreenCheck.h"

#include "ShownRows.h"
#include "TopScreen.h"
#include "cart/ShoppingCartViewController.h"
#include "dishfolios/AddMealFromDishfolioViewController.h"
#include "dishfolios/ChooseDishfolioViewController.h"
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "dishfolios/MyDishfoliosViewController.h"
#include "dishfolios/ShuffleDishfolioViewController.h"
#include "platform/accessibility/AccessibleTree.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/forms/FormOptionsViewController.h"
#include "platform/forms/FormViewController.h"
#include "platform/text/QuotedText.h"
#include "platform/views/UISearchBar.h"
#include "recipe/RecipeViewController.h"
#include "search/SearchResultsViewController.h"
#include "search/SearchViewController.h"
#include "week/DayViewController.h"
#include "week/MealViewController.h"
#include "week/WeekViewController.h"

#include <algorithm>
#include <functional>

namespace {

using Difference = std::optional<std::string>;
using RowTexts = std::function<std::vector<std::string>(std::size_t row)>;

const char* const kDeliveryWindows[] = {"9:00 AM - 12:00 PM", "12:00 PM - 4:00 PM",
                                        "4:00 PM - 7:00 PM"};

// The first table inside the view, depth first.
UITableView* tableIn(UIView& view) {
    if (auto* table = dynamic_cast<UITableView*>(&view)) {
        return table;
    }
    for (const auto& sub : view.subviews()) {
        if (auto* found = tableIn(*sub)) {
            return found;
        }
    }
    return nullptr;
}

// A list on screen and the rows of it that show.
struct ShownList {
    UITableView& table;
    std::vector<ShownRow> rows;
};

std::optional<ShownList> shownList(UITableView* table) {
    if (!table) {
        return std::nullopt;
    }
    return ShownList{*table, shownRows(*table)};
}

std::vector<std::string> recipeRowTexts(const Recipe* recipe) {
    if (!recipe) {
        return {};
    }
    return nonEmpty({recipe->name(), recipe->about(), expectedSummary(*recipe)});
}

// The list holds `count` rows in section 0 and each row that shows reads as expected.
Difference compareRows(const ShownList& shownList, std::size_t count, const RowTexts& texts,
                       const std::string& list) {
    UITableView& table = shownList.table;
    const long shown = table.numberOfSections() > 0 ? table.numberOfRowsInSection(0) : 0;
    if (shown != static_cast<long>(count)) {
        return list + " has " + std::to_string(shown) + " rows, expected " + std::to_string(count);
    }
    for (const auto& row : shownList.rows) {
        const auto r = static_cast<std::size_t>(row.path.row);
        if (row.path.section != 0 || r >= count) {
            return list + " shows a row " + std::to_string(row.path.row) + " past its end";
        }
        const auto want = texts(r);
        if (row.texts != want) {
            return list + " row " + std::to_string(r) + " reads " + quotedList(row.texts) +
                   ", expected " + quotedList(want);
        }
    }
    return std::nullopt;
}

std::string navigationTitle(UIViewController& screen) {
    const auto nav = screen.navigationController();
    const auto texts =
        nav ? shownTexts(*nav->navigationBar()->titleLabel()) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
}

Difference compareTitle(UIViewController& screen, const std::string& want,
                        const std::string& what) {
    const std::string title = navigationTitle(screen);
    if (title != want) {
        return what + " is titled " + quotedText(title) + ", expected " + quotedText(want);
    }
    return std::nullopt;
}

Difference compareField(const UITextField& field, const std::string& want,
                        const std::string& what) {
    const auto shown = describeForAccessibility(field).value.value_or("");
    if (shown == want) {
        return std::nullopt;
    }
    if (field.isSensitiveInput()) {
        return what + " (sensitive, not shown) shows another text than the model holds";
    }
    return what + " shows " + quotedText(shown) + ", expected " + quotedText(want);
}

Difference checkCollectionList(UIViewController& screen, const ExpectedScreens& e) {
    const auto& collections = e.model.collections;
    const bool shuffle = dynamic_cast<ShuffleDishfolioViewController*>(&screen) != nullptr;
    const auto list = shownList(tableIn(*screen.view()));
    if (!list) {
        return std::nullopt;
    }
    if (auto wrong = compareRows(
            *list, collections.size(),
            [&](std::size_t r) {
                const auto& c = collections[r];
                return nonEmpty({shuffle && c.recipes.empty() ? c.name + " (no recipes)" : c.name});
            },
            "the collection list")) {
        return wrong;
    }
    for (const auto& row : list->rows) {
        const bool empty = collections[static_cast<std::size_t>(row.path.row)].recipes.empty();
        if (shuffle && describeForAccessibility(*row.cell).states.disabled != empty) {
            return "the shuffle picker's row " + std::to_string(row.path.row) +
                   (empty ? " can be picked, though its collection is empty"
                          : " cannot be picked, though its collection has recipes");
        }
    }
    return std::nullopt;
}

Difference checkRecipeList(UIViewController& screen, const ExpectedPage& page) {
    const auto list = shownList(tableIn(*screen.view()));
    if (!list) {
        return std::nullopt;
    }
    const std::string what = page.kind == ExpectedPage::Kind::Results      ? "the results list"
                             : page.kind == ExpectedPage::Kind::Collection ? "the collection editor"
                                                                           : "the meal choice";
    if (auto wrong = compareRows(
            *list, page.recipes.size(),
            [&](std::size_t r) { return recipeRowTexts(page.recipes[r]); }, what)) {
        return wrong;
    }
    if (page.kind == ExpectedPage::Kind::Results) {
        return std::nullopt;
    }
    if (auto* editor = dynamic_cast<DishfolioViewController*>(&screen);
        editor && editor->titleField()) {
        return compareField(*editor->titleField(), page.collectionName,
                            "the collection's name field");
    }
    return compareTitle(screen, page.collectionName, what);
}

Difference checkRecipePage(RecipeViewController& screen, const ExpectedPage& page,
                           const ExpectedScreens& e) {
    if (!page.recipe) {
        return std::nullopt;
    }
    const Recipe& recipe = *page.recipe;
    if (auto wrong = compareTitle(screen, recipe.name(), "the recipe page")) {
        return wrong;
    }
    if (screen.dishfolioButton() &&
        isShownInHierarchy(*screen.dishfolioButton()) == page.inCollection) {
        return page.inCollection
                   ? std::string("the recipe page opened from a collection offers adding it")
                   : std::string("the recipe page does not offer adding it to a collection");
    }
    const auto list = shownList(screen.ingredientsTableView().get());
    if (!list) {
        return std::nullopt;
    }
    const auto& ingredients = recipe.ingredients();
    if (auto wrong = compareRows(
            *list, ingredients.size(),
            [&](std::size_t r) { return nonEmpty({expectedIngredientRow(ingredients[r])}); },
            "the ingredient list of " + quotedText(recipe.name()))) {
        return wrong;
    }
    for (const auto& row : list->rows) {
        const auto& ingredient = ingredients[static_cast<std::size_t>(row.path.row)];
        const CartEntry entry{ingredient.name, ingredient.amount};
        const bool inCart =
            std::find(e.model.cart.begin(), e.model.cart.end(), entry) != e.model.cart.end();
        const std::string want = inCart ? "In cart" : "Not in cart";
        for (const auto& [control, description] : row.controls) {
            if (description.name == "Cart" && description.value != want) {
                return "the cart button of " + quotedText(expectedIngredientRow(ingredient)) +
                       " shows " + quotedText(description.value.value_or("")) + ", expected " +
                       quotedText(want);
            }
        }
    }
    return std::nullopt;
}

Difference checkCart(UIViewController& screen, const ExpectedScreens& e) {
    const auto list = shownList(tableIn(*screen.view()));
    if (!list) {
        return std::nullopt;
    }
    const auto& cart = e.model.cart;
    return compareRows(
        *list, cart.size(),
        [&](std::size_t r) {
            return nonEmpty({cart[r].name, cart[r].amount});
        },
        "the cart");
}

// The slot's recipe name on a planned tile, the meal's caption on an empty one.
Difference checkWeek(WeekViewController& week, const ExpectedScreens& e) {
    static const char* const captions[] = {"Breakfast", "Lunch", "Dinner"};
    const auto& pages = week.childViewControllers();
    for (std::size_t day = 0; day < pages.size() && day < 7; ++day) {
        for (const auto& child : pages[day]->childViewControllers()) {
            auto* tile = dynamic_cast<MealViewController*>(child.get());
            if (!tile || !tile->meal() || !tile->isViewLoaded() || !tile->label() ||
                !isShownInHierarchy(*tile->view())) {
                continue;
            }
            const auto meal = static_cast<std::size_t>(*tile->meal());
            const Recipe* recipe =
                e.model.slots[ShadowModel::slot(static_cast<long>(day), static_cast<int>(meal))];
            const std::string want = recipe ? recipe->name() : captions[meal];
            const auto shown = shownTexts(*tile->label());
            const std::string got = shown.empty() ? "" : shown.front();
            if (got != want) {
                return "the tile of day " + std::to_string(day) + " " + captions[meal] + " reads " +
                       quotedText(got) + ", expected " + quotedText(want);
            }
        }
    }
    return std::nullopt;
}

Difference checkCriteria(SearchViewController& screen, const ExpectedScreens& e) {
    const auto& criteria = e.criteria;
    if (screen.searchBar() && screen.searchBar()->textField()) {
        if (auto wrong = compareField(*screen.searchBar()->textField(), criteria.keywords,
                                      "the search bar")) {
            return wrong;
        }
    }
    const auto list = shownList(screen.tableView().get());
    if (!list || list->table.numberOfSections() < 2) {
        return std::nullopt;
    }
    const auto& names = criteria.ingredients;
    const long count = list->table.numberOfRowsInSection(1);
    if (count != static_cast<long>(names.size()) + 1) {
        return "the ingredient criteria have " + std::to_string(count) + " rows, expected " +
               std::to_string(names.size() + 1);
    }
    for (const auto& row : list->rows) {
        const auto r = static_cast<std::size_t>(row.path.row);
        if (row.path.section == 0 && e.cookingTimeMoved) {
            const std::string want = expectedCookingTimeLabel(criteria.maxCookingTime);
            if (row.texts.empty() || row.texts.front() != want) {
                return "the cooking-time row reads " + quotedList(row.texts) + ", expected " +
                       quotedText(want);
            }
        }
        if (row.path.section == 1 && r < names.size() && row.texts != nonEmpty({names[r]})) {
            return "ingredient criterion " + std::to_string(r) + " reads " + quotedList(row.texts) +
                   ", expected " + quotedText(names[r]);
        }
    }
    return std::nullopt;
}

// "deliveryFee" is "Delivery Fee": a space before each capital after a letter that is not one.
std::string titleOfKey(const std::string& key) {
    if (key == "address1" || key == "address2") {
        return std::string("Address ") + key.back();
    }
    std::string title;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (i > 0 && upper && !(key[i - 1] >= 'A' && key[i - 1] <= 'Z')) {
            title += ' ';
        }
        title += i == 0 && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return title;
}

std::string valueShown(const KeyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return mediumDateString(std::get<NSDate>(value));
}

Difference checkForm(UIViewController& screen, const ExpectedScreens& e) {
    const auto& order = e.model.order;
    const auto list = shownList(tableIn(*screen.view()));
    if (!order || !list) {
        return std::nullopt;
    }
    for (const auto& row : list->rows) {
        if (row.texts.empty()) {
            continue;
        }
        const std::string& title = row.texts.front();
        const auto value =
            std::find_if(order->values.begin(), order->values.end(),
                         [&](const auto& kv) { return titleOfKey(kv.first) == title; });
        if (value == order->values.end()) {
            return "the order form shows a row " + quotedText(title) + " for no value";
        }
        const std::string want = valueShown(value->second);
        for (const auto& [control, description] : row.controls) {
            if (auto* field = dynamic_cast<UITextField*>(control.get())) {
                return compareField(*field, want, "the order form's " + quotedText(title));
            }
        }
        if (describeForAccessibility(*row.cell).value.value_or("") != want) {
            return "the order form's " + quotedText(title) + " shows " +
                   quotedText(describeForAccessibility(*row.cell).value.value_or("")) +
                   ", expected " + quotedText(want);
        }
    }
    return std::nullopt;
}

Difference checkOptions(FormOptionsViewController& screen, const ExpectedScreens& e) {
    const auto list = shownList(tableIn(*screen.view()));
    const auto& order = e.model.order;
    if (!list || !order || !order->values.contains(screen.key())) {
        return std::nullopt;
    }
    const std::string chosen = valueShown(order->values.at(screen.key()));
    if (auto wrong = compareRows(
            *list, std::size(kDeliveryWindows),
            [](std::size_t r) { return std::vector<std::string>{kDeliveryWindows[r]}; },
            "the delivery windows")) {
        return wrong;
    }
    for (const auto& row : list->rows) {
        const bool isChosen = kDeliveryWindows[row.path.row] == chosen;
        if (describeForAccessibility(*row.cell).states.checked != isChosen) {
            return std::string("the delivery window ") +
                   quotedText(kDeliveryWindows[row.path.row]) +
                   (isChosen ? " is not checked, though it is the chosen one"
                             : " is checked, though " + quotedText(chosen) + " is chosen");
        }
    }
    return std::nullopt;
}

} // namespace

std::string expectedSummary(const Recipe& recipe) {
    std::string summary;
    for (const auto& ingredient : recipe.ingredients()) {
        summary += (summary.empty() ? "" : ", ") + referenceLowercase(ingredient.name);
    }
    return summary;
}

std::string expectedIngredientRow(const Ingredient& ingredient) {
    return ingredient.amount.empty() ? ingredient.name
                                     : ingredient.name + " (" + ingredient.amount + ")";
}

std::string expectedCookingTimeLabel(std::int64_t minutes) {
    return minutes == 0 ? "Any length of time"
                        : "Less than " + std::to_string(minutes) + " minutes";
}

std::optional<std::string> screenDifference(UIApplication& app, const ExpectedScreens& e) {
    if (UINavigationController::anyTransitionRunning(CACurrentMediaTime())) {
        return std::nullopt;
    }
    const auto top = topScreen(app);
    if (!top || !top->isViewLoaded()) {
        return std::nullopt;
    }
    UIViewController& screen = *top;
    if (const auto* page = e.pages.pageOf(&screen)) {
        if (auto* recipe = dynamic_cast<RecipeViewController*>(&screen)) {
            return checkRecipePage(*recipe, *page, e);
        }
        return checkRecipeList(screen, *page);
    }
    if (dynamic_cast<MyDishfoliosViewController*>(&screen) ||
        dynamic_cast<ChooseDishfolioViewController*>(&screen) ||
        dynamic_cast<AddMealFromDishfolioViewController*>(&screen) ||
        dynamic_cast<ShuffleDishfolioViewController*>(&screen)) {
        return checkCollectionList(screen, e);
    }
    if (dynamic_cast<ShoppingCartViewController*>(&screen)) {
        return checkCart(screen, e);
    }
    if (auto* week = dynamic_cast<WeekViewController*>(&screen)) {
        return checkWeek(*week, e);
    }
    if (auto* criteria = dynamic_cast<SearchViewController*>(&screen)) {
        return checkCriteria(*criteria, e);
    }
    if (dynamic_cast<FormViewController*>(&screen)) {
        return checkForm(screen, e);
    }
    if (auto* options = dynamic_cast<FormOptionsViewController*>(&screen)) {
        return checkOptions(*options, e);
    }
    return std::nullopt;
}
