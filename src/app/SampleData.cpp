/*
 * Builds the starting contents of the stores from fixed recipes. The week plan and the dishfolio
 * are given the same shared pointers as the recipe list, not recipes of their own, so the recipes
 * are made first.
 */
#include "app/SampleData.h"

#include "model/Stores.h"
#include "platform/graphics/UIImage.h"

std::optional<ImageData> picturePNG(std::string_view resourceName) {
    auto image = UIImage::imageNamed(resourceName);
    // A missing picture is not an error: the recipe is still made, with no image data.
    if (!image) {
        return std::nullopt;
    }
    return UIImagePNGRepresentation(*image);
}

void seedSampleData() {
    auto scrambledEggs = std::make_shared<Recipe>(
        "Scrambled eggs",
        std::vector<Ingredient>{
            {"Egg", "2"}, {"Milk", "1/4 cup"}, {"Salt & pepper", ""}, {"Butter", "2 tsp."}},
        picturePNG("scrambled-eggs.jpg"), 10, "made from whites and yolks of eggs");
    auto omelette = std::make_shared<Recipe>(
        "Omelette",
        std::vector<Ingredient>{
            {"Egg", "2"}, {"Milk", "1/4 cup"}, {"Salt & pepper", ""}, {"Onion", ""}},
        picturePNG("Omelette.JPG"), 15,
        "beaten eggs quickly cooked with butter or oil in a frying pan, sometimes folded around a "
        "filling");
    auto hotPocket =
        std::make_shared<Recipe>("Hot Pocket", std::vector<Ingredient>{{"Hot Pocket", "1"}},
                                 picturePNG("hotpocket.jpg"), 5, "quick microwaveable");
    auto pepperSteak =
        std::make_shared<Recipe>("Pepper steak", std::vector<Ingredient>{{"Steak", "1"}},
                                 picturePNG("Grilled-Pepper-Steak.jpg"), 5, "steak");

    // Assigning replaces the recipes, while the plan and the dishfolio below are appended. A
    // second call without clearing the stores would leave four recipes but add another plan and
    // another "Favorite Foods".
    allRecipes() = {scrambledEggs, omelette, hotPocket, pepperSteak};

    auto plan = std::make_shared<WeekPlan>();
    // An entry has three places, and nullptr leaves one empty. Wednesday fills the first two,
    // Friday only the last.
    plan->setEntry(Day::Monday, {scrambledEggs, nullptr, nullptr});
    plan->setEntry(Day::Tuesday, {scrambledEggs, nullptr, nullptr});
    plan->setEntry(Day::Wednesday, {omelette, hotPocket, nullptr});
    plan->setEntry(Day::Thursday, {scrambledEggs, nullptr, nullptr});
    plan->setEntry(Day::Friday, {nullptr, nullptr, pepperSteak});
    allWeekPlans().push_back(plan);

    auto favorites = std::make_shared<Dishfolio>("Favorite Foods");
    favorites->append(pepperSteak);
    allDishfolios().push_back(favorites);
}
