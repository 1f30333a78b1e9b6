#include "Oracle.h"

#include "TopScreen.h"
#include "cart/ShoppingCartViewController.h"
#include "dishfolios/ChooseDishfolioViewController.h"
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "dishfolios/MyDishfoliosViewController.h"
#include "dishfolios/ShuffleDishfolioViewController.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/CommandParser.h"
#include "platform/views/UIControl.h"
#include "platform/views/UITableView.h"
#include "recipe/RecipeIngredientCell.h"
#include "recipe/RecipeViewController.h"
#include "week/DayViewController.h"
#include "week/MealViewController.h"
#include "week/WeekViewController.h"

#include <algorithm>

namespace {

template <class T> T* nearest(UIView* view) {
    for (; view; view = view->superview()) {
        if (auto* found = dynamic_cast<T*>(view)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::shared_ptr<T> controllerOf(UIView* view) {
    for (; view; view = view->superview()) {
        for (auto c = view->viewController(); c; c = c->parentViewController()) {
            if (auto found = std::dynamic_pointer_cast<T>(c)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::string labelOf(const UIView& view) {
    return view.effectiveAccessibilityLabel().value_or("");
}

// The slot a meal tile shows: its day is its page's place on the week screen.
std::optional<std::size_t> slotOf(const MealViewController& tile) {
    auto page = std::dynamic_pointer_cast<DayViewController>(tile.parentViewController());
    auto week = page ? page->parentViewController() : nullptr;
    if (!week || !tile.meal()) {
        return std::nullopt;
    }
    const auto& pages = week->childViewControllers();
    const auto at = std::find(pages.begin(), pages.end(), page);
    if (at == pages.end() || at - pages.begin() >= 7) {
        return std::nullopt;
    }
    return ShadowModel::slot(at - pages.begin(), static_cast<int>(*tile.meal()));
}

// The row showing its Delete button, if any: a touch anywhere else only puts the button away.
UITableViewCell* rowOfferingDelete(UIView& view) {
    if (auto* cell = dynamic_cast<UITableViewCell*>(&view);
        cell && cell->isShowingDeleteConfirmation()) {
        return cell;
    }
    for (const auto& sub : view.subviews()) {
        if (auto* found = rowOfferingDelete(*sub)) {
            return found;
        }
    }
    return nullptr;
}

template <class List> bool isIndex(const List& list, long index) {
    return index >= 0 && index < static_cast<long>(list.size());
}

template <class List> void eraseAt(List& list, long index) {
    if (isIndex(list, index)) {
        list.erase(list.begin() + index);
    }
}

} // namespace

Oracle::Oracle() : model_(ShadowModel::ofStores()) {}

void Oracle::before(UIApplication& app, const std::string& line) {
    effect_ = nullptr;
    const auto parsed = parseScriptLine(line);
    const auto* command = std::get_if<DriverCommand>(&parsed);
    if (!command) {
        return;
    }
    if (const auto* tap = std::get_if<TapAtCommand>(command)) {
        effect_ = effectOfTap(app, tap->point);
    } else if (std::holds_alternative<TypeCommand>(*command) ||
               std::holds_alternative<DeleteCommand>(*command)) {
        effect_ = effectOfTyping(app);
    }
}

Oracle::Effect Oracle::effectOfTap(UIApplication& app, CGPoint point) {
    if (app.windows().empty()) {
        return nullptr;
    }
    const auto hit = app.windows().back()->hitTest(point);
    if (!hit) {
        return nullptr;
    }
    auto* control = nearest<UIControl>(hit.get());
    auto* cell = nearest<UITableViewCell>(hit.get());
    auto* table = nearest<UITableView>(cell);
    const auto path = cell && table ? table->indexPathForCell(*cell) : std::nullopt;
    const long row = path ? path->row : -1;

    // A touch on a list that still moves only catches it.
    for (UIView* up = hit.get(); up; up = up->superview()) {
        if (auto* list = dynamic_cast<UIScrollView*>(up); list && list->isMovingByItself()) {
            return nullptr;
        }
    }
    if (auto* offering = rowOfferingDelete(*app.windows().back());
        offering && (!control || control != offering->deleteConfirmationButton().get())) {
        return nullptr;
    }
    if (cell && control && control == cell->deleteConfirmationButton().get() && table) {
        auto source = table->dataSource();
        if (std::dynamic_pointer_cast<ShoppingCartViewController>(source)) {
            return [row](ShadowModel& m) { eraseAt(m.cart, row); };
        }
        if (std::dynamic_pointer_cast<MyDishfoliosViewController>(source)) {
            return [row](ShadowModel& m) { eraseAt(m.collections, row); };
        }
        if (auto editor = std::dynamic_pointer_cast<DishfolioViewController>(source)) {
            const Dishfolio* shown = editor->dishfolio().get();
            return [row, shown](ShadowModel& m) {
                if (const auto i = m.indexOf(shown)) {
                    eraseAt(m.collections[*i].recipes, row);
                }
            };
        }
        return nullptr;
    }
    if (auto* ingredient = dynamic_cast<RecipeIngredientCell*>(cell);
        ingredient && control && control == ingredient->cartButton().get()) {
        if (!ingredient->ingredient() || !ingredient->amount()) {
            return nullptr;
        }
        const CartEntry entry{*ingredient->ingredient(), *ingredient->amount()};
        return [entry](ShadowModel& m) {
            if (std::find(m.cart.begin(), m.cart.end(), entry) != m.cart.end()) {
                std::erase(m.cart, entry);
            } else {
                m.cart.push_back(entry);
            }
        };
    }
    if (auto tile = controllerOf<MealViewController>(hit.get()); tile && control) {
        const auto slot = slotOf(*tile);
        if (slot && control == tile->deleteButton().get()) {
            return [slot](ShadowModel& m) { m.slots[*slot] = nullptr; };
        }
        if (slot && control == tile->addRecipe().get()) {
            choosingSlot_ = slot;
        }
        return nullptr;
    }
    if (control && nearest<UINavigationBar>(control)) {
        const std::string label = labelOf(*control);
        const auto top = topScreen(app);
        if (label == "Clear All" && std::dynamic_pointer_cast<WeekViewController>(top)) {
            return [](ShadowModel& m) { m.slots.fill(nullptr); };
        }
        if (label == "Add" && std::dynamic_pointer_cast<MyDishfoliosViewController>(top)) {
            return [](ShadowModel& m) { m.collections.push_back({nullptr, "", {}}); };
        }
        return nullptr;
    }
    // A row of a picker: only a tap on the row itself picks it.
    if (!cell || !table || (control && nearest<UITableViewCell>(control) == cell) ||
        table->isEditing() || row < 0) {
        return nullptr;
    }
    auto source = table->dataSource();
    if (std::dynamic_pointer_cast<ChooseDishfolioViewController>(source)) {
        auto nav = controllerOf<UINavigationController>(table);
        if (!nav) {
            return nullptr;
        }
        const auto& stack = nav->viewControllers();
        const auto shownRecipe = [&]() -> const Recipe* {
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if (auto screen = std::dynamic_pointer_cast<RecipeViewController>(*it)) {
                    return screen->recipe().get();
                }
            }
            return nullptr;
        }();
        if (!shownRecipe) {
            return nullptr;
        }
        return [row, shownRecipe](ShadowModel& m) {
            if (isIndex(m.collections, row)) {
                m.collections[static_cast<std::size_t>(row)].recipes.push_back(shownRecipe);
            }
        };
    }
    if (std::dynamic_pointer_cast<ShuffleDishfolioViewController>(source) &&
        isIndex(model_.collections, row)) {
        shuffleFrom_ = model_.collections[static_cast<std::size_t>(row)].recipes;
        shuffleEventsLeft_ = 4;
        return nullptr;
    }
    if (auto choice = std::dynamic_pointer_cast<MealChoiceDishfolioViewController>(source);
        choice && choice->dishfolio() && choosingSlot_ &&
        isIndex(choice->dishfolio()->recipes(), row)) {
        const Recipe* chosen = choice->dishfolio()->recipes()[static_cast<std::size_t>(row)].get();
        const std::size_t slot = *choosingSlot_;
        return [slot, chosen](ShadowModel& m) { m.slots[slot] = chosen; };
    }
    return nullptr;
}

// Typing into a collection's name field names the collection what the field then shows.
Oracle::Effect Oracle::effectOfTyping(UIApplication& app) {
    auto field = std::dynamic_pointer_cast<UITextField>(UIResponder::currentFirstResponder());
    std::shared_ptr<DishfolioViewController> editor;
    for (const auto& screen : stackedScreens(app)) {
        auto candidate = std::dynamic_pointer_cast<DishfolioViewController>(screen);
        if (field && candidate && candidate->titleField() == field) {
            editor = candidate;
        }
    }
    if (!editor || !editor->dishfolio()) {
        return nullptr;
    }
    const Dishfolio* named = editor->dishfolio().get();
    std::weak_ptr<UITextField> typedInto = field;
    return [named, typedInto](ShadowModel& m) {
        auto shown = typedInto.lock();
        if (const auto i = m.indexOf(named); i && shown) {
            m.collections[*i].name = shown->text();
        }
    };
}

std::optional<std::string> Oracle::acceptShuffle(const ShadowModel& actual) {
    const auto& from = *shuffleFrom_;
    bool filled = false;
    for (std::size_t s = 0; s < ShadowModel::kSlots; ++s) {
        if (model_.slots[s] == actual.slots[s]) {
            continue;
        }
        if (model_.slots[s] || std::find(from.begin(), from.end(), actual.slots[s]) == from.end()) {
            return "a shuffle changed slot " + std::to_string(s) +
                   ", which was planned or is not filled from the collection";
        }
        filled = true;
    }
    for (std::size_t s = 0; filled && s < ShadowModel::kSlots; ++s) {
        if (!actual.slots[s]) {
            return "a shuffle left slot " + std::to_string(s) + " empty";
        }
    }
    model_.slots = actual.slots;
    if (filled) {
        shuffleFrom_.reset();
    }
    return std::nullopt;
}

std::optional<std::string> Oracle::after(UIApplication&) {
    if (effect_) {
        effect_(model_);
        effect_ = nullptr;
    }
    const ShadowModel actual = ShadowModel::ofStores();
    if (shuffleFrom_) {
        ShadowModel others = actual;
        others.slots = model_.slots;
        if (!firstDifference(model_, others)) {
            if (auto wrong = acceptShuffle(actual)) {
                return wrong;
            }
        }
        if (shuffleFrom_ && --shuffleEventsLeft_ <= 0) {
            shuffleFrom_.reset();
        }
    }
    if (auto difference = firstDifference(model_, actual)) {
        return "the data is not what the event meant: " + *difference;
    }
    // New collections are known by identity from now on.
    model_ = actual;
    return std::nullopt;
}
