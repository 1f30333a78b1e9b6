/*
 * Shows the last stored week plan on the seven day pages and writes their edits back into it. Each
 * appearance picks the plan, fills its gaps if a collection was chosen, hands every page its
 * recipes and refreshes it. Edits return through callbacks to chooseMeal and removeMeal, which
 * change plan_; before the first appearance there is no plan and they do nothing. Edit mode is
 * kept in button titles, which editMeals sets and the segue check reads.
 */
#include "week/WeekViewController.h"

#include "dishfolios/ShuffleDishfolioViewController.h"
#include "model/Stores.h"
#include "platform/application/StandardOutput.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "ui/IconPresets.h"
#include "week/DayViewController.h"

#include <algorithm>

DF_REGISTER_CLASS(WeekViewController, UITableViewController)
    .outlet("shuffle", &WeekViewController::setShuffle, "UIBarButtonItem")
    .action("editMeals:", &WeekViewController::editMeals)
    .unwindAction("unwindToWeekSegue:", &WeekViewController::unwindToWeekSegue);

namespace {
const std::string kShuffleSegue = "shuffle";
// Doubles as the edit mode mark: editMeals writes this title and
// shouldPerformSegueWithIdentifierSender compares against it.
const std::string kClearAll = "Clear All";
} // namespace

void WeekViewController::viewDidLoad() {
    UITableViewController::viewDidLoad();
    if (shuffle_) {
        shuffle_->setImage(shuffleIcon());
    }
}

void WeekViewController::viewDidLayoutSubviews() {
    UITableViewController::viewDidLayoutSubviews();
    auto table = tableView();
    if (!table) {
        return;
    }
    UIEdgeInsets inset = table->contentInset();
    // Just the top is replaced; the other three sides keep the values read from the table.
    inset.top = topLayoutGuide().length();
    table->setContentInset(inset);
}

void WeekViewController::viewDidAppear(bool animated) {
    const auto& plans = allWeekPlans();
    auto plan = plans.empty() ? std::make_shared<WeekPlan>() : plans.back();
    if (selectedDishfolio_) {
        plan = shufflePlan(std::move(plan), *selectedDishfolio_);
        // The pick counts once. If it stayed, the next appearance would refill the meals removed
        // since.
        selectedDishfolio_ = nullptr;
    }
    // The pages are held as children of this controller, so a strong pointer in their callbacks
    // would form an ownership cycle.
    std::weak_ptr<WeekViewController> weakSelf = sharedAs<WeekViewController>();
    for (long i = 0; i < static_cast<long>(allDays.size()); ++i) {
        auto page = dayPage(i);
        if (!page) {
            continue;
        }
        const auto& days = plan->days();
        // Pages are filled by position in allDays but edited through dayFromRawValue(i), so
        // allDays must stay in raw value order.
        const auto entry = days.find(allDays[static_cast<std::size_t>(i)]);
        // A day without entry gives three null recipes, which clear what the page held from an
        // earlier refresh.
        const DayEntry slots = entry != days.end() ? entry->second : DayEntry{};
        page->setBreakfast(slots.breakfast);
        page->setLunch(slots.lunch);
        page->setDinner(slots.dinner);
        page->setChooseMeal([weakSelf, i](Meal meal, const std::shared_ptr<Recipe>& recipe) {
            if (auto self = weakSelf.lock()) {
                self->chooseMeal(meal, i, recipe);
            }
        });
        // Comes after the setters, because this refresh passes the recipes and the callback on to
        // the tiles.
        page->viewDidAppear(animated);
    }
    // Must precede printDayCount, which reads plan_.
    plan_ = std::move(plan);
    printDayCount();
    UITableViewController::viewDidAppear(animated);
}

void WeekViewController::didReceiveMemoryWarning() {
    UITableViewController::didReceiveMemoryWarning();
}

void WeekViewController::editMeals(const Sender& sender) {
    auto button = std::dynamic_pointer_cast<UIBarButtonItem>(sender);
    // Read before the title is changed below. A sender that is no bar button item counts as
    // leaving edit mode.
    const bool entering = button && button->title() == "Edit";
    if (button) {
        button->setTitle(entering ? "Done" : "Edit");
    }
    std::weak_ptr<WeekViewController> weakSelf = sharedAs<WeekViewController>();
    for (long i = 0; i < static_cast<long>(allDays.size()); ++i) {
        auto page = dayPage(i);
        if (!page) {
            continue;
        }
        if (entering) {
            page->startEditing([weakSelf, i](Meal meal) {
                if (auto self = weakSelf.lock()) {
                    self->removeMeal(meal, i);
                }
            });
        } else {
            page->stopEditing();
        }
    }
    if (shuffle_) {
        shuffle_->setTitle(entering ? kClearAll : "");
        shuffle_->setImage(entering ? nullptr : shuffleIcon());
    }
}

bool WeekViewController::shouldPerformSegueWithIdentifierSender(
    const std::optional<std::string>& identifier, const Sender&) {
    // An absent identifier also differs from the string, so such a segue goes ahead.
    if (identifier != kShuffleSegue) {
        return true;
    }
    if (shuffle_ && shuffle_->title() == kClearAll) {
        clearAll();
        return false;
    }
    return true;
}

void WeekViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    if (segue.identifier() != kShuffleSegue) {
        return;
    }
    if (auto picker = std::dynamic_pointer_cast<ShuffleDishfolioViewController>(
            segue.destinationViewController())) {
        picker->setDisplayTitle("Shuffle from Dishfolio");
    }
}

void WeekViewController::unwindToWeekSegue(UIStoryboardSegue&) {}

// Changes the given plan in place and returns the same pointer. With three recipes and a Monday
// that has just a dinner, Monday takes two calls of draw(3), for breakfast and lunch. Draws are
// independent, so a recipe can fill several slots.
std::shared_ptr<WeekPlan> WeekViewController::shufflePlan(std::shared_ptr<WeekPlan> plan,
                                                          const Dishfolio& dishfolio,
                                                          const Draw& draw) {
    const auto& recipes = dishfolio.recipes();
    if (!plan || recipes.empty()) {
        return plan;
    }
    // At least 1 after the check above, so count - 1 below cannot wrap around.
    const auto count = static_cast<std::uint32_t>(recipes.size());
    for (Day day : allDays) {
        const auto& days = plan->days();
        const auto found = days.find(day);
        DayEntry entry = found != days.end() ? found->second : DayEntry{};
        for (Meal meal : allMeals) {
            if (!entry.recipe(meal)) {
                // Clamped, so a draw that breaks its bound cannot read past the list.
                const std::uint32_t k = std::min(draw(count), count - 1);
                entry.setRecipe(meal, recipes[k]);
            }
        }
        plan->setEntry(day, std::move(entry));
    }
    return plan;
}

void WeekViewController::removeMeal(Meal meal, long dayIndex) {
    const auto day = dayFromRawValue(dayIndex);
    if (!plan_ || !day) {
        return;
    }
    const auto& days = plan_->days();
    const auto found = days.find(*day);
    if (found == days.end()) {
        return;
    }
    // The plan's entry is edited as a copy and stored again through setEntry.
    DayEntry entry = found->second;
    entry.setRecipe(meal, nullptr);
    plan_->setEntry(*day, std::move(entry));
}

// A null recipe is ignored, so this cannot empty a slot; removeMeal does that.
void WeekViewController::chooseMeal(Meal meal, long dayIndex, std::shared_ptr<Recipe> recipe) {
    const auto day = dayFromRawValue(dayIndex);
    if (!plan_ || !day || !recipe) {
        return;
    }
    const auto& days = plan_->days();
    const auto found = days.find(*day);
    DayEntry entry = found != days.end() ? found->second : DayEntry{};
    entry.setRecipe(meal, std::move(recipe));
    plan_->setEntry(*day, std::move(entry));
}

std::shared_ptr<UIImage> WeekViewController::shuffleIcon() {
    return barButtonIconPreset().image(FontAwesome::Random, "Shuffle");
}

// Null for an index without child or a child of another class; callers skip that day.
std::shared_ptr<DayViewController> WeekViewController::dayPage(long dayIndex) const {
    const auto& children = childViewControllers();
    if (dayIndex < 0 || dayIndex >= static_cast<long>(children.size())) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<DayViewController>(
        children[static_cast<std::size_t>(dayIndex)]);
}

void WeekViewController::clearAll() {
    if (plan_) {
        plan_->setDays({});
    }
    for (long i = 0; i < static_cast<long>(allDays.size()); ++i) {
        auto page = dayPage(i);
        if (!page) {
            continue;
        }
        for (const auto& tile : page->tiles()) {
            tile->setRecipe(nullptr);
            tile->viewDidAppear(false);
            // A tile without recipe ignores stopEditing, so its jiggle has to end here or it would
            // outlast edit mode.
            tile->view()->layer().removeAllAnimations();
        }
    }
    printDayCount();
}

// Counts the days that have an entry, not the meals, and prints 0 while there is no plan.
void WeekViewController::printDayCount() const {
    writeToStandardOutput(std::to_string(plan_ ? plan_->days().size() : std::size_t{0}) + "\n");
}
