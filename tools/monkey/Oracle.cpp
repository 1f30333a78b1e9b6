#include "Oracle.h"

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
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/CommandParser.h"
#include "platform/forms/FormCells.h"
#include "platform/forms/FormDatePickerViewController.h"
#include "platform/forms/FormOptionsViewController.h"
#include "platform/text/CalendarDay.h"
#include "platform/text/QuotedText.h"
#include "platform/views/UIControl.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UITableView.h"
#include "recipe/RecipeIngredientCell.h"
#include "recipe/RecipeViewController.h"
#include "search/AddIngredientCell.h"
#include "search/IngredientCell.h"
#include "search/SearchResultsViewController.h"
#include "search/SearchViewController.h"
#include "week/DayViewController.h"
#include "week/MealViewController.h"
#include "week/WeekViewController.h"

#include <algorithm>
#include <array>
#include <cmath>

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

Oracle::Oracle(const UIApplication& app) : model_(ShadowModel::ofStores(app)) {}

void Oracle::beforeOther() {
    effect_ = nullptr;
    expectedField_.reset();
    editedField_.reset();
}

void Oracle::beforeTap(UIApplication& app, CGPoint point) {
    beforeOther();
    effect_ = effectOfTap(app, point);
}

void Oracle::beforeEdit(UIApplication& app, const FieldState& next) {
    beforeOther();
    if (const auto field = app.keyboardField()) {
        expectEdit(field, next, app);
    }
}

void Oracle::beforeReturn(UIApplication& app) {
    beforeOther();
    effect_ = effectOfIngredientEntry(app);
}

// Return in the add-ingredient row's entry appends what the keys made of it to the criteria.
Oracle::Effect Oracle::effectOfIngredientEntry(UIApplication& app) {
    const auto field = app.keyboardField();
    if (!field || !enclosingView<AddIngredientCell>(field.get()) ||
        !controllerOf<SearchViewController>(field.get())) {
        return nullptr;
    }
    const std::string text = entryField_.lock() == field ? entryText_ : field->text();
    entryText_.clear();
    return [text](ShadowModel& m) { m.search.ingredients.push_back(text); };
}

const Recipe* Oracle::recipeOfRow(UITableView& table, long row) const {
    std::shared_ptr<UIViewController> screen = controllerOf<SearchResultsViewController>(&table);
    if (!screen) {
        screen = controllerOf<DishfolioViewController>(&table);
    }
    if (!screen) {
        screen = controllerOf<MealChoiceDishfolioViewController>(&table);
    }
    const auto* page = screen ? pages_.pageOf(screen.get()) : nullptr;
    if (!page || !isIndex(page->recipes, row)) {
        return nullptr;
    }
    return page->recipes[static_cast<std::size_t>(row)];
}

void Oracle::before(UIApplication& app, const std::string& line) {
    beforeOther();
    const auto parsed = parseScriptLine(line);
    const auto* command = std::get_if<DriverCommand>(&parsed);
    if (!command) {
        return;
    }
    const auto* key = std::get_if<KeyCommand>(command);
    if (const auto* tap = std::get_if<TapAtCommand>(command)) {
        effect_ = effectOfTap(app, tap->point);
    } else if (std::holds_alternative<ReturnCommand>(*command) ||
               (key && key->key == UIKey::Return)) {
        beforeReturn(app);
    } else {
        expectField(app, *command);
    }
}

void Oracle::expectField(UIApplication& app, const DriverCommand& command) {
    const auto field = app.keyboardField();
    if (!field) {
        return; // the step fails and nothing changes
    }
    const FieldState now = stateOf(*field);
    std::optional<FieldState> next;
    if (const auto* type = std::get_if<TypeCommand>(&command)) {
        next = afterTyping(now, type->text);
    } else if (const auto* erase = std::get_if<DeleteCommand>(&command)) {
        next = afterBackspaces(now, erase->count);
    } else if (const auto* caret = std::get_if<CaretCommand>(&command)) {
        next = afterCaret(now, caret->position);
    } else if (const auto* select = std::get_if<SelectCommand>(&command)) {
        next = afterSelect(now, select->from, select->count, select->all);
    }
    if (next) {
        expectEdit(field, *next, app);
    }
}

void Oracle::expectEdit(const std::shared_ptr<UITextField>& field, const FieldState& next,
                        UIApplication& app) {
    editedField_ = field;
    expectedField_ = next;
    if (next.text != field->text()) {
        effect_ = effectOfEditing(app, field, next.text);
    }
}

std::optional<std::string> Oracle::fieldDifference() const {
    const auto field = editedField_.lock();
    if (!field || !expectedField_) {
        return std::nullopt;
    }
    const FieldState got = stateOf(*field);
    if (got == *expectedField_) {
        return std::nullopt;
    }
    const auto range = [](NSRange r) {
        return std::to_string(r.location) + "+" + std::to_string(r.length);
    };
    const std::string what = "the field " + quotedText(labelOf(*field));
    if (got.text != expectedField_->text) {
        return field->isSensitiveInput()
                   ? what + " (sensitive, not shown) does not hold what the keys meant"
                   : what + " holds " + quotedText(got.text) + ", expected " +
                         quotedText(expectedField_->text);
    }
    return what + " selects " + range(got.selection) + " (UTF-16), expected " +
           range(expectedField_->selection);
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
        if (!cell->isShowingDeleteConfirmation()) {
            // A Delete sliding away (another touch put it away) deletes nothing; the touch
            // may reach the row under it once it has slid from under the point, and open
            // what the row opens (an opening not made is let go).
            control = nullptr;
        }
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
            const auto* page = pages_.pageOf(editor.get());
            if (!page) {
                return nullptr;
            }
            const Dishfolio* shown = page->collection;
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
        // The entry is the ingredient the row stands for on the recipe the page was opened on.
        const auto screen = controllerOf<RecipeViewController>(cell);
        const auto* page = screen ? pages_.pageOf(screen.get()) : nullptr;
        if (!page || !page->recipe || !isIndex(page->recipe->ingredients(), row)) {
            return nullptr;
        }
        const auto& shown = page->recipe->ingredients()[static_cast<std::size_t>(row)];
        const CartEntry entry{shown.name, shown.amount};
        return [entry](ShadowModel& m) {
            if (std::find(m.cart.begin(), m.cart.end(), entry) != m.cart.end()) {
                std::erase(m.cart, entry);
            } else {
                m.cart.push_back(entry);
            }
        };
    }
    if (auto* criterion = dynamic_cast<IngredientCell*>(cell);
        criterion && control && control == criterion->deleteIngredientButton().get() && path &&
        path->section == 1) {
        return [row](ShadowModel& m) { eraseAt(m.search.ingredients, row); };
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
            pages_.expectOpening(ExpectedPage::listing(ExpectedPage::Kind::Collection, nullptr));
            return [](ShadowModel& m) { m.collections.push_back({nullptr, "", {}}); };
        }
        if (label == "Search" && std::dynamic_pointer_cast<SearchViewController>(top)) {
            pages_.expectOpening(
                ExpectedPage::results(referenceResults(model_.catalogue, model_.search)));
        }
        return nullptr;
    }
    // A row of a picker: only a tap on the row itself picks it.
    if (!cell || !table || (control && nearest<UITableViewCell>(control) == cell) ||
        table->isEditing() || row < 0) {
        return nullptr;
    }
    auto source = table->dataSource();
    const auto listing = std::dynamic_pointer_cast<MyDishfoliosViewController>(source)
                             ? std::optional(ExpectedPage::Kind::Collection)
                         : std::dynamic_pointer_cast<AddMealFromDishfolioViewController>(source)
                             ? std::optional(ExpectedPage::Kind::MealChoice)
                             : std::nullopt;
    if (listing && isIndex(model_.collections, row)) {
        pages_.expectOpening(ExpectedPage::listing(
            *listing, model_.collections[static_cast<std::size_t>(row)].identity));
        return nullptr;
    }
    if (std::dynamic_pointer_cast<SearchResultsViewController>(source) ||
        std::dynamic_pointer_cast<DishfolioViewController>(source)) {
        if (const Recipe* recipe = recipeOfRow(*table, row)) {
            const bool inCollection =
                !std::dynamic_pointer_cast<SearchResultsViewController>(source);
            pages_.expectOpening(ExpectedPage::ofRecipe(recipe, inCollection));
        }
        return nullptr;
    }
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
    if (auto options = std::dynamic_pointer_cast<FormOptionsViewController>(source)) {
        const FormObject* form = options->form().get();
        const std::string key = options->key();
        static const char* const windows[] = {"9:00 AM - 12:00 PM", "12:00 PM - 4:00 PM",
                                              "4:00 PM - 7:00 PM"};
        if (row >= static_cast<long>(std::size(windows))) {
            return nullptr;
        }
        const std::string option = windows[row];
        return [form, key, option](ShadowModel& m) {
            if (m.order && m.order->identity == form) {
                m.order->values[key] = option;
            }
        };
    }
    if (std::dynamic_pointer_cast<ShuffleDishfolioViewController>(source) &&
        isIndex(model_.collections, row)) {
        shuffleFrom_ = model_.collections[static_cast<std::size_t>(row)].recipes;
        shuffleEventsLeft_ = 4;
        return nullptr;
    }
    if (std::dynamic_pointer_cast<MealChoiceDishfolioViewController>(source) && choosingSlot_) {
        const Recipe* chosen = recipeOfRow(*table, row);
        if (!chosen) {
            return nullptr;
        }
        const std::size_t slot = *choosingSlot_;
        return [slot, chosen](ShadowModel& m) { m.slots[slot] = chosen; };
    }
    return nullptr;
}

// Typing into a collection's name field names the collection what the keys make of it; typing
// into a row of the order form sets that row's value.
Oracle::Effect Oracle::effectOfEditing(UIApplication& app,
                                       const std::shared_ptr<UITextField>& field,
                                       const std::string& text) {
    if (auto* row = enclosingView<FormTextCell>(field.get())) {
        const std::string key = row->key();
        return [key, text](ShadowModel& m) {
            if (m.order && m.order->values.contains(key)) {
                m.order->values[key] = text;
            }
        };
    }
    if (enclosingView<AddIngredientCell>(field.get())) {
        entryField_ = field;
        entryText_ = text;
        return nullptr;
    }
    if (enclosingView<UISearchBar>(field.get()) &&
        controllerOf<SearchViewController>(field.get())) {
        return [text](ShadowModel& m) { m.search.keywords = text; };
    }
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
    return [named, text](ShadowModel& m) {
        if (const auto i = m.indexOf(named)) {
            m.collections[*i].name = text;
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

std::optional<std::string> Oracle::acceptDates(UIApplication& app, const ShadowModel& actual) {
    const auto stacked = stackedScreens(app);
    std::vector<std::shared_ptr<UIViewController>> pages = stacked;
    std::vector<std::string> goneKeys;
    for (const auto& [page, key] : datePages_) {
        if (auto left = page.lock();
            left && std::find(stacked.begin(), stacked.end(), left) == stacked.end()) {
            pages.push_back(left);
        } else if (!left) {
            goneKeys.push_back(key);
        }
    }
    datePages_.clear();
    if (!model_.order || !actual.order || model_.order->identity != actual.order->identity) {
        return std::nullopt;
    }
    // A page that has left wrote where its wheels came to rest as it went: another day at the
    // same time of day.
    const auto acceptMove = [&](const std::string& key) {
        const auto* was = std::get_if<NSDate>(&model_.order->values[key]);
        const auto* is = actual.order->values.contains(key)
                             ? std::get_if<NSDate>(&actual.order->values.at(key))
                             : nullptr;
        if (was && is && *is != *was && dateOnCalendarDay(*was, calendarDayOf(*is)) == *is) {
            model_.order->values[key] = *is;
        }
    };
    for (const auto& key : goneKeys) {
        acceptMove(key);
    }
    for (const auto& screen : pages) {
        auto* picking = dynamic_cast<FormDatePickerViewController*>(screen.get());
        if (!picking || picking->form().get() != actual.order->identity ||
            !actual.order->values.contains(picking->key())) {
            continue;
        }
        const bool shown = std::find(stacked.begin(), stacked.end(), screen) != stacked.end();
        const auto& picker = *picking->datePicker();
        const auto* was = std::get_if<NSDate>(&model_.order->values[picking->key()]);
        const auto* is = std::get_if<NSDate>(&actual.order->values.at(picking->key()));
        if (!was || !is) {
            continue;
        }
        const std::array wheels{picker.monthWheel(), picker.dayWheel(), picker.yearWheel()};
        const bool resting = std::none_of(wheels.begin(), wheels.end(), [](const auto& wheel) {
            return wheel->isMovingByItself() || wheel->isDragging();
        });
        if (shown && resting && *is != picker.date()) {
            return "the order form's date is " + mediumDateString(*is) +
                   " while its date picker rests on " + mediumDateString(picker.date());
        }
        if (!shown || *is == picker.date()) {
            acceptMove(picking->key());
        }
        if (shown || !resting) {
            datePages_.emplace_back(screen, picking->key());
        }
    }
    return std::nullopt;
}

std::optional<std::string> Oracle::after(UIApplication& app) {
    if (auto wrong = fieldDifference()) {
        return "the data is not what the event meant: " + *wrong;
    }
    if (effect_) {
        effect_(model_);
        effect_ = nullptr;
    }
    const ShadowModel actual = ShadowModel::ofStores(app);
    if (auto wrong = acceptDates(app, actual)) {
        return "the data is not what the event meant: " + *wrong;
    }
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
    SearchCriteriaModel search = std::move(model_.search);
    model_ = actual;
    model_.search = std::move(search);
    followCookingTime(app);
    if (auto wrong = pages_.adopt(app, model_)) {
        return "the screen is not what the event meant: " + *wrong;
    }
    if (auto wrong = screenDifference(app, {model_, pages_, model_.search, cookingTimeMoved_})) {
        return "the screen does not show the model: " + *wrong;
    }
    return std::nullopt;
}

// The cooking time follows the slider whenever it moves: its greatest value is any length of
// time, else the whole minutes it shows.
void Oracle::followCookingTime(UIApplication& app) {
    auto* criteria = dynamic_cast<SearchViewController*>(topScreen(app).get());
    if (!criteria || !criteria->tableView()) {
        return;
    }
    for (const auto& row : shownRows(*criteria->tableView())) {
        for (const auto& [control, description] : row.controls) {
            auto slider = std::dynamic_pointer_cast<UISlider>(control);
            if (!slider || row.path.section != 0) {
                continue;
            }
            if (timeSlider_.lock() != slider) {
                timeSlider_ = slider;
                timeValue_ = slider->value();
            }
            if (slider->value() != timeValue_) {
                timeValue_ = slider->value();
                cookingTimeMoved_ = true;
                model_.search.maxCookingTime =
                    timeValue_ == slider->maximumValue()
                        ? 0
                        : static_cast<std::int64_t>(std::trunc(timeValue_));
            }
        }
    }
}
