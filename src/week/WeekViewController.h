#pragma once

#include "model/Dishfolio.h"
#include "model/Meal.h"
#include "model/Recipe.h"
#include "model/WeekPlan.h"
#include "platform/ArcRandom.h"
#include "platform/controllers/UIBarButtonItem.h"
#include "platform/controllers/UITableViewController.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class DayViewController;

// The week plan as seven day pages (child i shows the day with raw value i). Fills the empty
// slots from a collection (shuffle), removes single meals in edit mode, and clears the plan.
class WeekViewController : public UITableViewController {
  public:
    // A uniform draw below the bound, arc4random_uniform unless a test counts the draws.
    using Draw = std::function<std::uint32_t(std::uint32_t bound)>;

    const std::shared_ptr<UIBarButtonItem>& shuffle() const { return shuffle_; }
    void setShuffle(std::shared_ptr<UIBarButtonItem> item) { shuffle_ = std::move(item); }
    const std::shared_ptr<WeekPlan>& plan() const { return plan_; }
    // The collection to shuffle from at the next appearance; the shuffle picker sets it.
    const std::shared_ptr<Dishfolio>& selectedDishfolio() const { return selectedDishfolio_; }
    void setSelectedDishfolio(std::shared_ptr<Dishfolio> dishfolio) {
        selectedDishfolio_ = std::move(dishfolio);
    }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The refresh: shuffles if a collection was picked, then shows the plan.
    void viewDidAppear(bool animated) override;
    void didReceiveMemoryWarning() override;

    // Enters edit mode when the sender's title is "Edit", else leaves it.
    void editMeals(const Sender& sender);
    // In edit mode the shuffle button is "Clear All": it clears the plan instead of opening
    // the picker.
    bool shouldPerformSegueWithIdentifierSender(const std::optional<std::string>& identifier,
                                                const Sender& sender) override;
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;
    void unwindToWeekSegue(UIStoryboardSegue& segue);

    // Gives P back with every empty slot of the seven days filled by one draw from D; planned
    // meals stay. A collection without recipes leaves P as it was.
    static std::shared_ptr<WeekPlan> shufflePlan(std::shared_ptr<WeekPlan> plan,
                                                 const Dishfolio& dishfolio,
                                                 const Draw& draw = arc4random_uniform);
    // Clears one slot of the day with that raw value; a day without entry stays as it is.
    void removeMeal(Meal meal, long dayIndex);
    // Puts a recipe chosen on a tile into the plan, making the day's entry if it has none.
    void chooseMeal(Meal meal, long dayIndex, std::shared_ptr<Recipe> recipe);

  private:
    static std::shared_ptr<UIImage> shuffleIcon();
    std::shared_ptr<DayViewController> dayPage(long dayIndex) const;
    void clearAll();
    void printDayCount() const;

    std::shared_ptr<UIBarButtonItem> shuffle_;
    std::shared_ptr<WeekPlan> plan_;
    std::shared_ptr<Dishfolio> selectedDishfolio_;
};
