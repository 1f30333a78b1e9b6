#include "Invariants.h"

#include "cart/ShoppingCartViewController.h"
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/MyDishfoliosViewController.h"
#include "model/Stores.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/driver/ScreenPrinter.h"
#include "platform/driver/ViewDescription.h"
#include "platform/driver/ViewVisibility.h"
#include "platform/views/UITableView.h"

#include <algorithm>

namespace {

using Broken = std::optional<std::string>;

Broken cartHasNoDuplicates() {
    const auto& entries = shoppingCart().entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j]) {
                return "the cart holds \"" + entries[i].name + "\" (" + entries[i].amount +
                       ") twice, at " + std::to_string(i) + " and " + std::to_string(j);
            }
        }
    }
    return std::nullopt;
}

Broken weekPlansAreWhole() {
    const auto& catalogue = allRecipes();
    const auto inCatalogue = [&](const std::shared_ptr<Recipe>& recipe) {
        return !recipe || std::find(catalogue.begin(), catalogue.end(), recipe) != catalogue.end();
    };
    for (const auto& plan : allWeekPlans()) {
        if (!plan) {
            return "a week plan is null";
        }
        if (plan->days().size() > 7) {
            return "a week plan has " + std::to_string(plan->days().size()) + " days";
        }
        for (const auto& [day, entry] : plan->days()) {
            if (!dayFromRawValue(rawValue(day))) {
                return "a week plan has a day with raw value " + std::to_string(rawValue(day));
            }
            for (Meal meal : allMeals) {
                if (!inCatalogue(entry.recipe(meal))) {
                    return "day " + std::to_string(rawValue(day)) +
                           " plans a recipe that is not in the catalogue";
                }
            }
        }
    }
    return std::nullopt;
}

// The rows the app's own lists must show, from their stores.
std::optional<long> storeCount(UITableViewDataSource& source) {
    if (dynamic_cast<MyDishfoliosViewController*>(&source)) {
        return static_cast<long>(allDishfolios().size());
    }
    if (dynamic_cast<ShoppingCartViewController*>(&source)) {
        return shoppingCart().count();
    }
    if (auto* editor = dynamic_cast<DishfolioViewController*>(&source);
        editor && editor->dishfolio()) {
        return static_cast<long>(editor->dishfolio()->recipes().size());
    }
    return std::nullopt;
}

Broken tableMatchesItsSource(UITableView& table) {
    const auto source = table.dataSource();
    if (!source) {
        return std::nullopt;
    }
    const std::string name = nameOfView(table);
    const long sections = std::max(0L, source->numberOfSectionsInTableView(table));
    if (table.numberOfSections() != sections) {
        return name + " shows " + std::to_string(table.numberOfSections()) +
               " sections, its data source answers " + std::to_string(sections);
    }
    for (long s = 0; s < sections; ++s) {
        const long rows = std::max(0L, source->tableViewNumberOfRowsInSection(table, s));
        if (table.numberOfRowsInSection(s) != rows) {
            return name + " shows " + std::to_string(table.numberOfRowsInSection(s)) +
                   " rows in section " + std::to_string(s) + ", its data source answers " +
                   std::to_string(rows);
        }
    }
    if (const auto stored = storeCount(*source);
        stored && sections == 1 && table.numberOfRowsInSection(0) != *stored) {
        return name + " shows " + std::to_string(table.numberOfRowsInSection(0)) +
               " rows, its store holds " + std::to_string(*stored);
    }
    for (const auto& path : table.indexPathsForVisibleRows()) {
        if (!table.isValidIndexPath(path)) {
            return name + " shows row " + std::to_string(path.section) + " " +
                   std::to_string(path.row) + " past its end";
        }
    }
    return std::nullopt;
}

Broken tablesOnScreenMatch(UIApplication& app) {
    for (const auto& window : app.windows()) {
        for (const auto& shown : shownViewsOf(*window)) {
            if (auto* table = dynamic_cast<UITableView*>(shown.view.get());
                table && shown.onScreen) {
                if (auto broken = tableMatchesItsSource(*table)) {
                    return broken;
                }
            }
        }
    }
    return std::nullopt;
}

// Every controller reachable from the windows, each once per path.
Broken controllersKnowTheirStacks(const UIViewController& controller, int depth) {
    if (depth > 64) {
        return "screens are nested more than 64 deep";
    }
    if (const auto* nav = dynamic_cast<const UINavigationController*>(&controller)) {
        for (const auto& screen : nav->viewControllers()) {
            if (!screen || screen->navigationController().get() != nav) {
                return "a screen on a navigation stack does not know its stack";
            }
        }
    }
    std::vector<std::shared_ptr<UIViewController>> next = controller.childViewControllers();
    if (const auto* tabs = dynamic_cast<const UITabBarController*>(&controller)) {
        next.insert(next.end(), tabs->viewControllers().begin(), tabs->viewControllers().end());
    }
    if (const auto* nav = dynamic_cast<const UINavigationController*>(&controller)) {
        next.insert(next.end(), nav->viewControllers().begin(), nav->viewControllers().end());
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    for (const auto& child : next) {
        if (child) {
            if (auto broken = controllersKnowTheirStacks(*child, depth + 1)) {
                return broken;
            }
        }
    }
    return std::nullopt;
}

Broken screensAreWhole(UIApplication& app) {
    for (const auto& window : app.windows()) {
        if (const auto& root = window->rootViewController()) {
            if (auto broken = controllersKnowTheirStacks(*root, 0)) {
                return broken;
            }
        }
    }
    if (ScreenPrinter::print(app).find("window") == std::string::npos) {
        return "the screen print shows no window";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> brokenInvariant(UIApplication& app) {
    app.layoutIfNeeded();
    for (const auto& check : {cartHasNoDuplicates, weekPlansAreWhole}) {
        if (auto broken = check()) {
            return broken;
        }
    }
    if (auto broken = tablesOnScreenMatch(app)) {
        return broken;
    }
    return screensAreWhole(app);
}
