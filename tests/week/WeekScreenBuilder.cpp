#include "week/WeekScreenBuilder.h"

std::shared_ptr<Recipe> makeRecipe(const std::string& name) {
    return std::make_shared<Recipe>(name, std::vector<Ingredient>{}, std::nullopt, 10, "");
}

std::shared_ptr<MealViewController> makeTile() {
    auto tile = std::make_shared<MealViewController>();
    auto imageView = std::make_shared<UIImageView>();
    auto label = std::make_shared<UILabel>();
    auto add = std::make_shared<UIButton>();
    auto remove = std::make_shared<UIButton>();
    tile->setImageView(imageView);
    tile->setLabel(label);
    tile->setAddRecipe(add);
    tile->setDelete(remove);
    // Loading the view runs viewDidLoad with the outlets already connected.
    const auto view = tile->view();
    view->addSubview(imageView);
    view->addSubview(label);
    view->addSubview(add);
    view->addSubview(remove);
    return tile;
}

DayPage makeDayPage() {
    DayPage day{std::make_shared<DayViewController>(), makeTile(), makeTile(), makeTile()};
    day.page->addChildViewController(day.breakfast);
    day.page->addChildViewController(day.dinner);
    day.page->addChildViewController(day.lunch);
    return day;
}

WeekScreen makeWeekScreen() {
    WeekScreen week{
        std::make_shared<WeekViewController>(), std::make_shared<UIBarButtonItem>("Edit"), {}};
    week.screen->setShuffle(std::make_shared<UIBarButtonItem>());
    for (auto& day : week.days) {
        day = makeDayPage();
        week.screen->addChildViewController(day.page);
    }
    week.screen->view();
    return week;
}
